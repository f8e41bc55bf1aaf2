// The normal and the challenge floor generators, the reachability pass and the small placement
// helpers every generator shares. All of them draw from the floor random source.
#pragma once

#include "core/map_rng.h"

// Tries after which the normal floor's Treasure search gives up and takes the
// first free tile instead. Never reached in play (more than 60 % of the
// interior is free), so the draw order of real floors is untouched.
constexpr int TREASURE_SEARCH_LIMIT = 100000;

// ---- Normal floors --------------------------------------------------------------
// Builds a normal (or coin-rush) floor; returns the number of enemies placed.
int GenNormalRound();
// Builds a level of the challenge run (its layout, key and locked chest, coins,
// items and enemies); returns the number of enemies placed.
int GenChallengeRound();
// Cuts L-shaped corridors from the start to every exit the start cannot reach.
void EnsureReachable();

// ---- Placement helpers ----------------------------------------------------------
// Replaces the floor's coins with up to n coins on free floor tiles.
int PlaceCoins(int n);
// Replaces the floor's items with up to n items away from the start (firstKind 6: random).
int PlaceItems(int n, int firstKind);
// Puts the coin-rush Gold Touch into item slot 0 beside the start (or under the player).
void PlaceGoldTouchNearStart();
// Puts one coin on (x, y) when it is floor and a slot is free.
bool PlaceRoomCoin(int x, int y);
// Puts one item of the given kind on (x, y) when it is floor and a slot is free.
bool PlaceRoomItem(int x, int y, int kind);
