// A clean boss arena for the boss tests: the fixed layout with the boss of a
// chosen round, the random coins and items swept away, the game playing.
#pragma once

#include <gtest/gtest.h>
#include <raylib.h>

#include "actors/boss.h"
#include "core/particles.h"
#include "core/world.h"
#include "game/game.h"

class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        ResetBoss();
        SetRandomSeed(1234);
    }
    void TearDown() override {
        ResetBoss();
        GameResetForTests();
    }

    // The arena of the given round, playing, no pickups, no adds, no attack soon.
    static void Arena(int round = 10) {
        roundn = round;
        roomKind = ROOM_BOSS;
        gs = GS_PLAY;
        GenBossArena();
        for (CoinSlot& c : coins) c.alive = false;
        for (ItemPickup& it : itms) it.alive = false;
        for (int y = 1; y < mh - 1; y++)
            for (int x = 1; x < mw - 1; x++)
                if (MapAt(x, y) == '$' || MapAt(x, y) == 'I') MapSet(x, y, '.');
        eneon = false;
        boss.chargeT = 1000.0f;
        ClearPars();
    }

    // Puts the boss with its top-left on (x, y) and the player on (ppx, ppy).
    static void Place(int x, int y, int ppx, int ppy) {
        boss.x = x;
        boss.y = y;
        px = ppx;
        py = ppy;
    }

    // Number of live enemies.
    static int AliveEnemies() {
        int n = 0;
        for (const Enemy& e : enes)
            if (e.alive) n++;
        return n;
    }

    // Number of live particles of exactly this colour.
    static int ParsOfColour(Color c) {
        int n = 0;
        for (const Particle& p : pars)
            if (p.life > 0 && p.color.r == c.r && p.color.g == c.g && p.color.b == c.b) n++;
        return n;
    }
};
