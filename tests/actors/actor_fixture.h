// Small hand-built floors for the player, item and enemy tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

// Builds a floor from rows of tile characters. '@' is the player's start and
// 'E' an enemy (both on plain floor); '$', 'I' and 'O' tiles get their coin,
// item and portal records. Items take their kinds in order from itemKinds
// (Speed when the list runs out). Enemies start with a cleared clock and a
// step interval of 0.65 s. Sets mw and mh from the rows.
void BuildFloor(std::initializer_list<const char*> rows, std::initializer_list<int> itemKinds = {});
// Adds a live enemy on tile (x, y) whatever lies there; returns its slot.
int AddEnemy(int x, int y, float moveInterval = 0.65f);
// Number of live enemies.
int LiveEnemies();
// Fills the inventory with the given kinds.
void GiveItems(std::initializer_list<int> kinds);

// Clean frame-loop modules, the playing state and fixed upgrade levels.
class ActorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
