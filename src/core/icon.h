// The game's icon picture, drawn from code.
#pragma once

#include <raylib.h>

// A size x size RGBA picture of the dungeon gate with the hero in front of it.
Image GenGameIconImage(int size);
