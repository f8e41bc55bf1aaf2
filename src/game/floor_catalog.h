// Floor catalog: a readable one-line summary of every floor of simulated
// main-game runs, for the catalog printer and the test that guards it.
#pragma once

constexpr int FLOOR_CATALOG_SEED_COUNT = 5;
constexpr int FLOOR_CATALOG_ROUNDS = 60;
constexpr int FLOOR_CATALOG_LINE_MAX = 256;
// The seeds of the committed catalog.
extern const unsigned FLOOR_CATALOG_SEEDS[FLOOR_CATALOG_SEED_COUNT];

// Receives one catalog line (without a line break).
typedef void (*FloorCatalogSink)(const char* line, void* user);

// ---- Floor summaries ------------------------------------------------------------
// FNV-1a hash of the mw x mh cells of the current floor, row by row.
unsigned FloorMapHash();
// One readable line describing the current floor of `seed`.
void FloorCatalogLine(unsigned seed, char* buf, int size);

// ---- Simulated runs -------------------------------------------------------------
// Plays a main-game run of `seed` the way the main loop does (round 1..rounds,
// every floor cleared, enemies on, default room chances) and emits each floor's line.
void FloorCatalogRun(unsigned seed, int rounds, FloorCatalogSink sink, void* user);
// The header line, then every floor of every catalog seed over the catalog rounds.
void FloorCatalogAll(FloorCatalogSink sink, void* user);
