// Program entry.
#include "core/game.h"

int main(int argc, char** argv) { return GameMain(argc, argv); }
