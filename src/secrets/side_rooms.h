// Side rooms behind a gate below the main floor, with their mazes.
#pragma once

extern int hiddenTop, hiddenLeft, hiddenMainWidth, hiddenWidth, hiddenHeight;
extern int hiddenEntryX, hiddenEntryStartY;

void ResetHiddenRoomAccess();
void AddHiddenRoom();
bool OpenSideRoomGateAt(int x, int y);
bool IsHiddenRoomTile(int x, int y);
bool IsHiddenRoomEntryTile(int x, int y);
