// Player skins.
#pragma once

#include <raylib.h>

extern int skin_equipped;

// Colour of a skin.
Color GetSkinColor(int skin);
