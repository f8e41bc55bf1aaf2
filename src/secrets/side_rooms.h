// Side rooms: a maze chamber added below a normal floor's bottom wall, reached
// through a narrow corridor, sometimes closed by a gate whose key lies on the
// main floor. The maze toolkit they share with the vaults is secrets/maze.h.
#pragma once

// Interior of the side room; hiddenTop -1 when the floor has none.
extern int hiddenTop, hiddenLeft, hiddenMainWidth, hiddenWidth, hiddenHeight;
// Corridor column and the main floor's bottom wall row where it starts.
extern int hiddenEntryX, hiddenEntryStartY;
// The gate tile and the gate key's tile on the main floor, -1 when none.
extern int hiddenGateX, hiddenGateY;
extern int hiddenKeyX, hiddenKeyY;
// The gate key has been picked up and not yet used on the gate.
extern bool hiddenRoomHasKey;

// ---- Per-floor state --------------------------------------------------------------------
// Forgets the corridor, the gate and the gate key.
void ResetHiddenRoomAccess();
// Puts every side-room global back to start-up values (tests).
void ResetSideRooms();

// ---- Generation -------------------------------------------------------------------------
// Appends a side room below the current normal floor, or quietly gives up when it cannot fit.
void AddHiddenRoom();
// Puts the gate key (a Jadeeye key tile) on a free reachable tile of the main floor.
bool PlaceSideRoomKey(int mainW, int mainH);

// ---- Queries and the player's steps -------------------------------------------------------
// True inside the side room's interior rectangle.
bool IsHiddenRoomTile(int x, int y);
// True on the corridor, both wall openings included.
bool IsHiddenRoomEntryTile(int x, int y);
// True while the gate key is held and unused.
bool HasSideRoomKey();
// Takes the gate key when (x, y) is its tile; true when it did.
bool CollectSideRoomKeyAt(int x, int y);
// Opens the gate at (x, y) with the gate key and a Jadeeye key; false when it stays shut.
bool OpenSideRoomGateAt(int x, int y);
