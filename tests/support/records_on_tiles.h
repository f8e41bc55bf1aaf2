// The world's record invariant, shared by the floor tests and the soak
// (tools/soak.cpp): every live coin, item and portal record lies on its tile,
// and every such tile has its record.
#pragma once

#include <string>

#include "core/tiles.h"
#include "core/world.h"

// What breaks the invariant on the current floor, "" when nothing does.
inline std::string RecordsOffTheirTiles() {
    int coinsAlive = 0, itemsAlive = 0, portalsAlive = 0;
    for (int i = 0; i < MAX_COINS; i++) {
        if (!coins[i].alive) continue;
        coinsAlive++;
        if (MapAt(coins[i].x, coins[i].y) != TILE_COIN) return "coin record " + std::to_string(i) + " off its tile";
    }
    for (int i = 0; i < MAX_ITMS; i++) {
        if (!itms[i].alive) continue;
        itemsAlive++;
        if (MapAt(itms[i].x, itms[i].y) != TILE_ITEM) return "item record " + std::to_string(i) + " off its tile";
        if (itms[i].kind < 0 || itms[i].kind >= ITEM_KIND_COUNT)
            return "item record " + std::to_string(i) + " of kind " + std::to_string(itms[i].kind);
    }
    for (int i = 0; i < MAX_PRTS; i++) {
        if (!prts[i].alive) continue;
        portalsAlive++;
        if (MapAt(prts[i].x, prts[i].y) != TILE_PORTAL) return "portal record " + std::to_string(i) + " off its tile";
    }
    int coinTiles = 0, itemTiles = 0, portalTiles = 0;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) {
            char c = MapAt(x, y);
            coinTiles += c == TILE_COIN;
            itemTiles += c == TILE_ITEM;
            portalTiles += c == TILE_PORTAL;
        }
    auto count = [](const char* what, int tiles, int records) {
        return std::string(what) + " tiles " + std::to_string(tiles) + " vs records " + std::to_string(records);
    };
    if (coinTiles != coinsAlive) return count("coin", coinTiles, coinsAlive);
    if (itemTiles != itemsAlive) return count("item", itemTiles, itemsAlive);
    if (portalTiles != portalsAlive) return count("portal", portalTiles, portalsAlive);
    return "";
}
