// Wandering enemies: simple chasers that step one tile towards the player on
// their own clocks, and what happens when one reaches the player's tile.
#include "actors/enemies.h"

#include <raylib.h>

#include "actors/items.h"
#include "audio/sfx.h"
#include "core/particles.h"
#include "core/play_rng.h"
#include "core/sound_ids.h"
#include "core/tiles.h"
#include "core/window.h"
#include "core/world.h"
#include "progress/death.h"
#include "progress/stats.h"

// ---- Enemies ----------------------------------------------------------------------

// True when an enemy may stand on tile (x, y): on the floor and not a wall,
// closed gate, side-room key, lava or void.
bool EnemyCanEnter(int x, int y) {
    if (!InFloor(x, y)) return false;
    switch (MapAt(x, y)) {
        case TILE_WALL:
        case TILE_GATE:
        case TILE_KEY:
        case TILE_LAVA:
        case TILE_VOID: return false;
        default: return true;
    }
}

// Sign of b - a: +1, -1 or 0.
static int StepToward(int a, int b) { return a < b ? 1 : (a > b ? -1 : 0); }

// One step of enemy e towards the player. Horizontal first three times in
// four; the other axis is tried in the same action when the first is closed.
static void StepEnemy(Enemy& e) {
    int ex = (int)(e.x + 0.5f), ey = (int)(e.y + 0.5f);
    int sx = StepToward(ex, px), sy = StepToward(ey, py);
    int r = PlayRand(0, 3);
    if (r != 0 && sx != 0 && EnemyCanEnter(ex + sx, ey)) {
        e.x = (float)(ex + sx);
        return;
    }
    if (sy != 0 && EnemyCanEnter(ex, ey + sy)) {
        e.y = (float)(ey + sy);
        return;
    }
    if (r == 0 && sx != 0 && EnemyCanEnter(ex + sx, ey)) e.x = (float)(ex + sx);
}

// Enemy e stands on the player's tile: Gold Touch, a shield charge, or death.
static void TouchPlayer(Enemy& e) {
    if (pgold > 0.0f) {
        GoldTouchHitEnemy(&e);
        return;
    }
    if (UseShieldCharge()) {
        e.alive = false;
        AddEnemyKill();
        StatsInc(&global_kills_shield);
        Burst(WX(px), WY(py), pal_shd, 24, 5.0f);
        Burst(WX(px), WY(py), pal_ene, 16, 3.0f);
        PlaySfx(SFX_SHIELD_TRIGGER);
        return;
    }
    e.alive = false;
    DieBy(&global_deaths_enemy, {pal_pd, 28, {}, 0, SFX_DEATH_ENEMY, 12.0f, 0.28f});
}

// Advances every live enemy: its step towards the player and the contact check.
void UpdEnes(float dt) {
    if (!eneon) return;
    for (int i = 0; i < MAX_ENES; i++) {
        Enemy& e = enes[i];
        if (!e.alive) continue;
        e.moveTimer += dt;
        if (e.moveTimer < e.moveInterval) continue;
        e.moveTimer = 0.0f;
        StepEnemy(e);
        // The others keep walking once the floor has ended in this frame, but a
        // dead player is not killed (and counted) a second time.
        if (gs != GS_PLAY) continue;
        if ((int)(e.x + 0.5f) == px && (int)(e.y + 0.5f) == py) TouchPlayer(e);
    }
}
