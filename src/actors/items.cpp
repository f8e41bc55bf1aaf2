// The six items: what each does at its upgrade level when used from the
// inventory, the inventory compaction after a use, and Gold Touch.
#include "actors/items.h"

#include <raylib.h>

#include "actors/boss.h"
#include "audio/sfx.h"
#include "core/particles.h"
#include "core/window.h"
#include "core/world.h"
#include "progress/shop.h"
#include "progress/coins.h"
#include "progress/stats.h"
#include "core/tiles.h"
#include "core/sound_ids.h"

// ---- Effect tables, indexed by upgrade level ----------------------------------------

const float SPD_DUR[ITEM_TIERS] = {3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
const float SHD_DUR[ITEM_TIERS] = {5.0f, 10.0f, 20.0f, 30.0f, 45.0f, -1.0f};
const float WLK_DUR[ITEM_TIERS] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
const float GLD_DUR[ITEM_TIERS] = {3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
const int SWD_RNG[SWORD_TIERS] = {1, 2, 3, 4};
const int BMB_RNG[ITEM_TIERS] = {1, 2, 3, 4, 5, 6};
static_assert(sizeof(SPD_DUR) / sizeof(SPD_DUR[0]) == 6, "Speed has levels 0..5");
static_assert(sizeof(SHD_DUR) / sizeof(SHD_DUR[0]) == 6, "Shield has levels 0..5");
static_assert(sizeof(WLK_DUR) / sizeof(WLK_DUR[0]) == 6, "Ghost Walk has levels 0..5");
static_assert(sizeof(GLD_DUR) / sizeof(GLD_DUR[0]) == 6, "Gold Touch has levels 0..5");
static_assert(sizeof(SWD_RNG) / sizeof(SWD_RNG[0]) == 4, "the Sword has levels 0..3");
static_assert(sizeof(BMB_RNG) / sizeof(BMB_RNG[0]) == 6, "the Bomb has levels 0..5");

// Stands for an unlimited Shield in pshield_dur; the main loop never counts it down.
static constexpr float SHIELD_UNLIMITED = 1e9f;

// Coins a Gold Touch enemy and a Gold Touch spike trap are worth (never doubled).
static constexpr int GOLD_ENEMY_COINS = 10;
static constexpr int GOLD_TRAP_COINS = 5;

// ---- Levels ----------------------------------------------------------------------------

// 0 for a negative level, otherwise min(level, max).
int ClampTier(int level, int max) {
    if (level < 0) return 0;
    return level < max ? level : max;
}

// Full Speed duration at the current level.
float SpeedEffectMax() { return SPD_DUR[ClampTier(spd_level, ITEM_TIERS - 1)]; }
// Full Shield duration at the current level, -1 when unlimited.
float ShieldEffectMax() { return SHD_DUR[ClampTier(shd_level, ITEM_TIERS - 1)]; }
// Full Ghost Walk duration at the current level.
float GhostwalkEffectMax() { return WLK_DUR[ClampTier(wlk_level, ITEM_TIERS - 1)]; }
// Full Gold Touch duration at the current level.
float GoldTouchEffectMax() { return GLD_DUR[ClampTier(gld_level, ITEM_TIERS - 1)]; }

// ---- Effects -----------------------------------------------------------------------------

// Bomb: clears spikes and arrow lanes in the square of radius r around the player.
static void BombBlast(int r) {
    for (int y = py - r; y <= py + r; y++) {
        for (int x = px - r; x <= px + r; x++) {
            if (!InFloor(x, y)) continue;
            char c = MapAt(x, y);
            if (c != TILE_SPIKES && c != TILE_LANE) continue;
            MapSet(x, y, TILE_FLOOR);
            Burst(WX(x), WY(y), IK_COL[IK_BMB], 8, 3.0f);
        }
    }
}

// Sword: kills every live enemy within r tiles on both axes, and hurts a boss in reach.
static void SwordSweep(int r) {
    if (eneon) {
        for (int i = 0; i < MAX_ENES; i++) {
            Enemy& e = enes[i];
            if (!e.alive) continue;
            int ex = (int)(e.x + 0.5f), ey = (int)(e.y + 0.5f);
            if (ex < px - r || ex > px + r || ey < py - r || ey > py + r) continue;
            e.alive = false;
            AddEnemyKill();
            StatsInc(&global_kills_sword);
            Burst(WX(ex), WY(ey), pal_ene, 20, 4.0f);
            Burst(WX(ex), WY(ey), pal_swd, 12, 5.0f);
        }
    }
    if (roomKind == ROOM_BOSS && BossInRange(r)) HitBoss(1, 0, true);
}

// Starts or fires the effect of one item kind at the player.
static void ApplyItem(int kind) {
    float cx = WX(px), cy = WY(py);
    switch (kind) {
        case IK_SPD:
            pspd = SPD_DUR[ClampTier(spd_level, ITEM_TIERS - 1)];
            Burst(cx, cy, IK_COL[IK_SPD], 16, 3.0f);
            PlaySfx(SFX_SPEED);
            StatsInc(&global_use_spd);
            break;
        case IK_SHD: {
            float d = SHD_DUR[ClampTier(shd_level, ITEM_TIERS - 1)];
            pshield_dur = d < 0.0f ? SHIELD_UNLIMITED : d;
            pshield = true;
            Burst(cx, cy, pal_shd, 18, 3.0f);
            PlaySfx(SFX_SHIELD_ACTIVATE);
            StatsInc(&global_use_shd);
            break;
        }
        case IK_BMB:
            BombBlast(BMB_RNG[ClampTier(bmb_level, ITEM_TIERS - 1)]);
            Burst(cx, cy, IK_COL[IK_BMB], 12, 4.0f);
            PlaySfx(SFX_BOMB);
            AddScreenShake(10.0f, 0.22f);
            StatsInc(&global_use_bmb);
            break;
        case IK_WLK:
            pwlk = WLK_DUR[ClampTier(wlk_level, ITEM_TIERS - 1)];
            Burst(cx, cy, pal_wlk, 20, 3.0f);
            PlaySfx(SFX_GHOSTWALK);
            StatsInc(&global_use_wlk);
            break;
        case IK_SWD:
            SwordSweep(SWD_RNG[ClampTier(swd_level, SWORD_TIERS - 1)]);
            Burst(cx, cy, pal_swd, 28, 5.0f);
            PlaySfx(SFX_SWORD);
            AddScreenShake(5.0f, 0.12f);
            StatsInc(&global_use_swd);
            break;
        case IK_GLD:
            pgold = GLD_DUR[ClampTier(gld_level, ITEM_TIERS - 1)];
            Burst(cx, cy, pal_coin, 22, 4.0f);
            Burst(cx, cy, IK_COL[IK_GLD], 28, 5.0f);
            PlaySfx(SFX_SPEED);
            StatsInc(&global_use_gld);
            break;
        default: break;
    }
}

// ---- Item use ----------------------------------------------------------------------------

// Uses the item in inventory slot `slot` (0-based) and removes it from the inventory.
void UseItm(int slot) {
    if (slot < 0 || slot >= pinvn || slot > MAX_INV - 1) return;
    ApplyItem(pinv[slot]);

    // The later entries move one place forward; the selection follows its item.
    for (int i = slot; i < pinvn - 1; i++) pinv[i] = pinv[i + 1];
    pinvn -= 1;
    if (slot < inv_sel) inv_sel -= 1;
    if (pinvn > 0) {
        if (inv_sel >= pinvn) inv_sel = pinvn - 1;
    } else {
        inv_sel = -1;
    }
}

// ---- Gold Touch --------------------------------------------------------------------------

// While Gold Touch runs, turns a live enemy into 10 coins.
void GoldTouchHitEnemy(Enemy* e) {
    if (pgold <= 0.0f || !e || !e->alive) return;
    e->alive = false;
    AddEnemyKill();
    StatsGoldTouchKill();
    EarnCoins(GOLD_ENEMY_COINS, COIN_GOLD_KILL);
    int ex = (int)(e->x + 0.5f), ey = (int)(e->y + 0.5f);
    Burst(WX(ex), WY(ey), pal_coin, 14, 3.0f);
    Burst(WX(ex), WY(ey), IK_COL[IK_GLD], 10, 4.0f);
    PlaySfx(SFX_COIN_PICKUP);
}

// While Gold Touch runs, turns the spikes at (x, y) into 5 coins; true when it did.
bool GoldTouchHitTrap(int x, int y) {
    if (pgold <= 0.0f || !InFloor(x, y) || MapAt(x, y) != TILE_SPIKES) return false;
    MapSet(x, y, TILE_FLOOR);
    EarnCoins(GOLD_TRAP_COINS, COIN_GOLD_TRAP);
    Burst(WX(x), WY(y), pal_coin, 8, 2.0f);
    Burst(WX(x), WY(y), IK_COL[IK_GLD], 6, 3.0f);
    PlaySfx(SFX_COIN_PICKUP);
    return true;
}

// Removes every Gold Touch from the inventory, keeping the order of the rest.
void DropGoldTouchItems() {
    if (pinvn > MAX_INV) pinvn = MAX_INV;
    int n = 0;
    for (int i = 0; i < pinvn; i++) {
        if (pinv[i] != IK_GLD) pinv[n++] = pinv[i];
    }
    for (int i = n; i < MAX_INV; i++) pinv[i] = 0;
    pinvn = n;
    if (pinvn <= 0) {
        pinvn = 0;
        inv_sel = -1;
    } else if (inv_sel >= pinvn) {
        inv_sel = pinvn - 1;
    }
    pgold = 0.0f;
}
