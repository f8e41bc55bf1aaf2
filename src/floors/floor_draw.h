// World-space drawing of the floor, its actors and the darkness of dark floors.
#pragma once

void DrawMap(float t);
void DrawEnemies(float t);
void DrawPlayer(float t);
void DrawDarkness();
