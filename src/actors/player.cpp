// Player movement: one step resolved completely (walls, gates, the boss,
// enemies and whatever lies on the tile entered), the arrow-lane check of the
// tile the player stands on, and the fall through an opened trapdoor.
#include "actors/player.h"

#include <raylib.h>

#include "actors/boss.h"
#include "actors/floor_start.h"
#include "actors/items.h"
#include "audio/sfx.h"
#include "core/particles.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/sound_ids.h"
#include "core/tiles.h"
#include "core/window.h"
#include "core/world.h"
#include "floors/hazards.h"
#include "progress/coins.h"
#include "progress/death.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "secrets/side_rooms.h"

// Seconds from opening a trapdoor to the death at the bottom.
static constexpr float FALL_TIME = 0.18f;

static constexpr Color GATE_COL = {242, 197, 105, 255};
static constexpr Color HOLE_COL = {30, 20, 40, 255};
static constexpr Color HOLE_DARK_COL = {8, 6, 12, 255};

// Burst colours of the keys by id 0..4; any other id uses KEY_COL_OTHER.
static constexpr int KEY_COL_COUNT = 5;
static constexpr Color KEY_COL[KEY_COL_COUNT] = {
    {252, 215, 132, 255}, {255, 206, 116, 255}, {173, 81, 249, 255},
    {232, 218, 180, 255}, {255, 199, 78, 255},
};
static_assert(sizeof(KEY_COL) / sizeof(KEY_COL[0]) == KEY_COL_COUNT, "one colour per key id 0..4");
static constexpr Color KEY_COL_OTHER = {252, 215, 132, 255};

// ---- Helpers ------------------------------------------------------------------------

// A burst at the centre of tile (x, y).
static void BurstAt(int x, int y, Color c, int n, float speed) { Burst(WX(x), WY(y), c, n, speed); }

// Puts the player on (x, y), counting a first step into a side room.
static void PlacePlayer(int x, int y) {
    px = x;
    py = y;
    if (IsHiddenRoomTile(x, y)) StatsSideRoomEntered();
}

// The floor is cleared through a Treasure or a portal.
static void ClearFloor() {
    gs = GS_CLEARED;
    sttime = 0.0f;
    switch (roomKind) {
        case ROOM_TRAP: StatsInc(&global_rooms_trap); break;
        case ROOM_DARK: StatsInc(&global_rooms_dark); break;
        case ROOM_LAVA: StatsInc(&global_rooms_lava); break;
        case ROOM_COIN_RUSH: StatsInc(&global_rooms_coinrush); break;
        default: break;
    }
    UpdateAndSaveStats();
}

// A shield charge turns the lethal tile under the player into floor.
static void AbsorbTileHit() {
    UseShieldCharge();
    MapSet(px, py, TILE_FLOOR);
    BurstAt(px, py, pal_shd, 22, 4.0f);
    PlaySfx(SFX_SHIELD_TRIGGER);
}

// Spikes and lava: a shield charge absorbs them, otherwise the player dies.
static void StepOnLethalTile(Color col, int* deathStat) {
    if (HasShieldCharge()) {
        AbsorbTileHit();
        return;
    }
    DieBy(deathStat, {col, 32, {}, 0, SFX_DEATH_TRAP, 12.0f, 0.28f});
}

// The player collides with the boss on (x, y).
static void BumpBoss(int x, int y) {
    if (UseShieldCharge()) {
        BurstAt(px, py, pal_shd, 24, 5.0f);
        PlaySfx(SFX_SHIELD_TRIGGER);
        HitBoss(1, 2, false);
        return;
    }
    px = x;
    py = y;
    DieBy(&global_deaths_boss, {pal_pd, 32, pal_boss, 16, SFX_DEATH_ENEMY, 12.0f, 0.28f});
}

// The first live enemy standing on (x, y), or null.
static Enemy* EnemyAt(int x, int y) {
    for (int i = 0; i < MAX_ENES; i++) {
        Enemy& e = enes[i];
        if (e.alive && (int)(e.x + 0.5f) == x && (int)(e.y + 0.5f) == y) return &e;
    }
    return nullptr;
}

// The player steps into enemy e on (x, y): Gold Touch, a shield, or death.
static void BumpEnemy(Enemy* e, int x, int y) {
    if (pgold > 0.0f) {
        px = x;
        py = y;
        GoldTouchHitEnemy(e);
        return;
    }
    if (UseShieldCharge()) {
        e->alive = false;
        AddEnemyKill();
        StatsInc(&global_kills_shield);
        px = x;
        py = y;
        BurstAt(px, py, pal_shd, 24, 5.0f);
        BurstAt(px, py, pal_ene, 16, 3.0f);
        PlaySfx(SFX_SHIELD_TRIGGER);
        return;
    }
    px = x;
    py = y;
    e->alive = false;
    DieBy(&global_deaths_enemy, {pal_pd, 32, pal_ene, 16, SFX_DEATH_ENEMY, 12.0f, 0.28f});
}

// Picks up key id (0 for a 'k' tile) under the player; the tile is always cleared.
static void TakeKey(int id) {
    CollectSideRoomKeyAt(px, py);
    CollectUniversalKey(id);
    if (ChallengeRunActive()) ChallengeCollectKey(id);
    MapSet(px, py, TILE_FLOOR);
    Color col = (id >= 0 && id < KEY_COL_COUNT) ? KEY_COL[id] : KEY_COL_OTHER;
    BurstAt(px, py, col, 20, 3.0f);
    PlaySfx(SFX_KEY_PICKUP);
}

// Picks up the coin on (x, y), whose record is *slot when known: the tile
// clears, the coins are earned (two on a coin rush), a burst and the sound.
// A coin the magnet pulls in bursts a little smaller.
static void PickUpCoin(CoinSlot* slot, int x, int y, bool pulled) {
    if (slot) slot->alive = false;
    MapSet(x, y, TILE_FLOOR);
    EarnCoins(coinRush ? 2 : 1, COIN_GROUND);
    int burst = pulled ? (coinRush ? 12 : 8) : (coinRush ? 14 : 10);
    BurstAt(x, y, pal_coin, burst, 2.0f);
    PlaySfx(SFX_COIN_PICKUP);
}

// Collects the coin under the player.
static void TakeCoin() {
    CoinSlot* slot = nullptr;
    for (int i = 0; i < MAX_COINS; i++) {
        if (coins[i].alive && coins[i].x == px && coins[i].y == py) {
            slot = &coins[i];
            break;
        }
    }
    PickUpCoin(slot, px, py, false);
}

// Picks up the item under the player unless the inventory is full.
static void TakeItem() {
    ItemPickup* it = nullptr;
    for (int i = 0; i < MAX_ITMS; i++) {
        if (itms[i].alive && itms[i].x == px && itms[i].y == py) {
            it = &itms[i];
            break;
        }
    }
    if (!it) return;
    // The capacity is perk_slots + 1, never more than the inventory holds.
    int capacity = perk_slots + 1;
    if (capacity > MAX_INV) capacity = MAX_INV;
    if (pinvn >= capacity) {
        StatsInc(&global_inv_full);
        return;
    }
    it->alive = false;
    MapSet(px, py, TILE_FLOOR);
    pinv[pinvn] = it->kind;
    pinvn += 1;
    if (mouse_item_select && inv_sel < 0) inv_sel = pinvn - 1;
    Color col = (it->kind >= 0 && it->kind < ITEM_KIND_COUNT) ? IK_COL[it->kind] : WHITE;
    BurstAt(px, py, col, 16, 3.0f);
    PlaySfx(SFX_ITEM_PICKUP);
}

// An arrow lane under the player fires: a shield charge absorbs it, else death.
static void ArrowLaneHit(bool shake) {
    if (HasShieldCharge()) {
        AbsorbTileHit();
        return;
    }
    DieBy(&global_deaths_trap, {pal_pd, 32, {}, 0, SFX_DEATH_TRAP, shake ? 12.0f : 0.0f, 0.28f});
}

// Resolves the tile the player has just entered.
static void EnterTile(char c) {
    switch (c) {
        case TILE_COIN: TakeCoin(); break;
        case TILE_COIN_PILE: CollectCoinPile(); break;
        case TILE_ARTIFACT: CollectArtifact(); break;
        case TILE_ITEM: TakeItem(); break;
        case TILE_SPIKES:
            if (pgold > 0.0f) {
                GoldTouchHitTrap(px, py);
                break;
            }
            StepOnLethalTile(pal_pd, &global_deaths_trap);
            break;
        case TILE_LAVA: StepOnLethalTile(pal_fire, &global_deaths_lava); break;
        case TILE_LANE:
            if (ArrowLaneLethal()) ArrowLaneHit(true);
            break;
        case TILE_ARTIFACT_PORTAL:
            PlaySfx(SFX_PORTAL);
            StatsInc(&global_portals);
            EnterArtifactRoom();
            UpdateAndSaveStats();
            break;
        case TILE_PORTAL:
            StatsRoundCompleted(roomKind, roundn);
            BurstAt(px, py, pal_port, 32, 5.0f);
            PlaySfx(SFX_PORTAL);
            StatsInc(&global_portals);
            wasportal = true;
            ClearFloor();
            break;
        case TILE_TREASURE:
            StatsRoundCompleted(roomKind, roundn);
            if (roomKind == ROOM_ARTIFACT) StatsArtifactTreasureCollected();
            BurstAt(px, py, pal_tres, 32, 5.0f);
            PlaySfx(SFX_TREASURE);
            tottrs += 1;
            StatsInc(&global_tottrs);
            wasportal = false;
            ClearFloor();
            break;
        case TILE_PLATE:
            MapSet(px, py, TILE_PLATE_DOWN);
            BurstAt(px, py, pal_plate, 14, 3.0f);
            PlaySfx(SFX_ITEM_PICKUP);
            break;
        case TILE_TRAPDOOR:
            MapSet(px, py, TILE_HOLE);
            pfall = FALL_TIME;
            BurstAt(px, py, HOLE_COL, 18, 3.0f);
            BurstAt(px, py, HOLE_DARK_COL, 10, 2.0f);
            PlaySfx(SFX_DEATH_TRAP);
            break;
        case TILE_LADDER:
            if (CanEnterArtifactVaultRoom()) {
                PlaySfx(SFX_PORTAL);
                EnterArtifactVaultRoom();
            }
            break;
        default: break;  // floor, open gate, pressed plate, hole, cannon, challenge gate
    }
}

// ---- Movement and hazards ---------------------------------------------------------

// Resolves one step attempt from (px, py) by (dx, dy).
void TryMove(int dx, int dy) {
    if (dx < 0) playerFacingLeft = true;
    if (dx > 0) playerFacingLeft = false;

    int x = px + dx, y = py + dy;
    if (!InFloor(x, y)) return;
    char c = MapAt(x, y);
    if (c == TILE_VOID) return;

    if (c == TILE_GATE) {
        if (!OpenSideRoomGateAt(x, y)) return;
        BurstAt(x, y, GATE_COL, 16, 3.0f);
        PlaySfx(SFX_SIDE_ROOM_GATE);
        c = TILE_GATE_OPEN;
    }
    if (c == TILE_WALL || c == TILE_LAUNCHER) {
        if (pwlk <= 0.0f) return;
        PlacePlayer(x, y);
        BurstAt(px, py, pal_wlk, 4, 2.0f);
        StatsInc(&global_ghostwalk_walls);
        return;
    }
    if (c == TILE_LOCKED) {
        BeginLockedObjectOpeningAt(x, y);
        return;
    }
    if (c == TILE_CHALLENGE_GATE && ChallengeRunActive()) {
        if (!ChallengeHasKey()) return;
        MapSet(x, y, TILE_FLOOR);
        BurstAt(x, y, GATE_COL, 16, 3.0f);
        PlaySfx(SFX_ITEM_PICKUP);
        c = TILE_FLOOR;
    }
    if (roomKind == ROOM_BOSS && BossCovers(x, y)) {
        BumpBoss(x, y);
        return;
    }
    if (eneon) {
        Enemy* e = EnemyAt(x, y);
        if (e) {
            BumpEnemy(e, x, y);
            return;
        }
    }

    PlacePlayer(x, y);
    int keyId = c == TILE_KEY ? 0 : UniversalKeyIdFromTile(c);
    if (keyId >= 0) {
        TakeKey(keyId);
        return;
    }
    EnterTile(c);
}

// The magnet perk pulls in every coin of the 3x3 block around the player.
void CollectMagnetCoins() {
    if (!perk_magnet) return;
    for (int i = 0; i < MAX_COINS; i++) {
        CoinSlot& c = coins[i];
        if (!c.alive) continue;
        if (c.x < px - 1 || c.x > px + 1 || c.y < py - 1 || c.y > py + 1) continue;
        PickUpCoin(&c, c.x, c.y, true);
    }
}

// Kills (or spends a shield on) a player standing in an arrow lane while it fires.
void UpdPlayerHazards() {
    if (gs != GS_PLAY) return;
    if (MapAt(px, py) != TILE_LANE || !ArrowLaneLethal()) return;
    ArrowLaneHit(false);
}

// Runs the fall through an opened trapdoor; the player dies when it ends.
void UpdPlayerFall(float dt) {
    if (pfall <= 0.0f || gs != GS_PLAY) return;
    pfall -= dt;
    if (pfall > 0.0f) return;
    pfall = 0.0f;
    DieBy(&global_deaths_trapdoor, {{}, 0, {}, 0, -1, 10.0f, 0.22f});
}
