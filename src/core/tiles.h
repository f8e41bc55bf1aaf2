// The tile alphabet: one character per cell of the map.
#pragma once

constexpr char TILE_VOID = ' ';             // outside the playable area; blocks everything
constexpr char TILE_WALL = '#';             // blocks, except while Ghost Walk runs
constexpr char TILE_FLOOR = '.';
constexpr char TILE_SPIKES = '+';           // lethal on entry unless a shield charge is used
constexpr char TILE_COIN = '$';             // has a record in coins
constexpr char TILE_COIN_PILE = '%';        // a 100-coin reward
constexpr char TILE_ARTIFACT = 'A';
constexpr char TILE_ITEM = 'I';             // has a record in itms
constexpr char TILE_TREASURE = 'T';         // clears the floor
constexpr char TILE_PORTAL = 'O';           // clears the floor, skipping the Treasure
constexpr char TILE_ARTIFACT_PORTAL = 'M';  // leads into the artifact room
constexpr char TILE_LADDER = 'l';           // down into the artifact vault
constexpr char TILE_LAVA = 'L';
constexpr char TILE_LAUNCHER = 'D';         // arrow launcher, wall-like
constexpr char TILE_LANE = 'r';             // arrow lane: lethal while the lanes fire
constexpr char TILE_TRAPDOOR = 'h';         // drawn like floor; opens when stepped on
constexpr char TILE_HOLE = 'H';             // an open trapdoor
constexpr char TILE_PLATE = '^';            // boss arena pressure plate, raised
constexpr char TILE_PLATE_DOWN = '*';       // ... pressed
constexpr char TILE_CANNON = 'C';
constexpr char TILE_LOCKED = 'Q';           // a locked object
constexpr char TILE_GATE = 'G';             // side-room gate, closed
constexpr char TILE_GATE_OPEN = 'o';
constexpr char TILE_KEY = 'k';              // collected as universal key 0
constexpr char TILE_CHALLENGE_GATE = 'g';   // opens with the challenge key
// Universal keys 0..9 are the digits '0'..'9', keys 10..14 the letters 'b'..'f'.
constexpr char TILE_KEY_DIGIT_0 = '0';
constexpr char TILE_KEY_LETTER_10 = 'b';
