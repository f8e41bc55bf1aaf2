// Scripted walking for window tests: plan a path over the floor and hold the
// movement keys along it, drawing every frame in the real window.
#pragma once

#include "support/script.h"

// One frame: update with the scripted input, then draw it in the window.
void Frame(const ScriptFrame& f = ScriptFrame{});
// Plain floor, coins and items: tiles a careful player walks on.
bool SafeTile(int x, int y);
// Breadth-first path from the player to the nearest tile for which goal(x, y)
// holds, over tiles walkable(x, y) accepts (the goal itself may be anything).
// Writes the tiles after the start into xs/ys; returns the length, 0 for none
// or when it is longer than maxLen.
int FindPath(bool (*goal)(int x, int y), bool (*walkable)(int x, int y), int* xs, int* ys, int maxLen);
// Holds the key towards the adjacent tile (x, y) until the player stands there;
// false when the round ended first or the step never happened.
bool StepTo(int x, int y);
// Walks a planned path; false when the round ended on the way.
bool WalkPath(const int* xs, const int* ys, int n);
