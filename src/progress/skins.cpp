// Skin storage.
#include "progress/skins.h"

int skin_equipped = 0;
