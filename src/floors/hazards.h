// Special floors (trap, dark, lava), their timed hazards (arrow lanes and
// rising lava) and the hazard helpers of side rooms and artifact rooms.
#pragma once

#include "core/world_types.h"

extern float lavaTick;  // starting lava spread interval of this lava floor, seconds
// 1 marks a tile of a protected route through a side room or artifact room;
// indexed like map (cell (x, y) is artifactRoute[y * MAP_W + x]).
extern unsigned char artifactRoute[MAP_H * MAP_W];

// Arrow-lane cycle: quiet, warning, then lethal until the cycle ends (seconds).
constexpr double ARROW_CYCLE = 2.8;
constexpr double ARROW_WARN_START = 0.8;
constexpr double ARROW_LETHAL_START = 1.8;

// ---- Special floor generators ---------------------------------------------------
// Trap floor: arrow lanes across the floor, spikes, hidden trapdoors, lava pools.
void GenTrapRound();
// Dark floor: a normal floor with a richer scatter of coins.
void GenDarkRound();
// Lava floor: lava along the bottom that rises while the player runs for the top.
void GenLavaRound();

// ---- Arrow lanes ----------------------------------------------------------------
// True on a trap floor or when any launcher stands on the current floor.
bool ArrowLanesPresent();
// True while the lanes fire (the last second of every 2.8 s cycle).
bool ArrowLaneLethal();

// ---- Rising lava ----------------------------------------------------------------
// Spreads the lava by at most one step per frame, faster the longer the floor lasts.
void UpdLava(float dt);
// Seconds between lava steps after `elapsed` seconds on a floor starting at `tick`.
float LavaStepInterval(float elapsed, float tick);

// ---- Room hazard helpers ----------------------------------------------------------
// Collects the floor tiles of a rectangle that are off the protected route.
int RoomCandidates(int x0, int y0, int x1, int y1, int xs[], int ys[]);
// Shuffles coordinate pairs with floor draws (Fisher-Yates).
void ShuffleRoomTiles(int xs[], int ys[], int n);
// Turns up to quota candidates into lava, in pools first; returns the number placed.
int PlaceLavaPools(int xs[], int ys[], int n, int quota);
// Writes tile on up to quota floor candidates from the last one back; returns the number placed.
int PlaceRoomHazard(char tile, int quota, int xs[], int ys[], int n);

// Puts the hazard state back to start-up values (tests).
void ResetHazards();
