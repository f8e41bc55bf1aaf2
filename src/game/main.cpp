// Program entry.
#include "game/game.h"

int main(int argc, char** argv) { return GameMain(argc, argv); }
