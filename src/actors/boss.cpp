// The boss's behaviour: stalking with trample spikes, telegraphed dashes and
// fire breath, waves of adds, pressure plates and cannons, hits and death.
#include "actors/boss.h"

#include <cmath>

#include "audio/sfx.h"
#include "core/particles.h"
#include "core/play_rng.h"
#include "core/sound_ids.h"
#include "core/tiles.h"
#include "core/window.h"
#include "core/world.h"
#include "input/rumble.h"
#include "progress/coins.h"
#include "progress/death.h"
#include "progress/stats.h"
#include "secrets/side_rooms.h"

// Timings of the attack cycle, seconds.
static constexpr float WINDUP_TIME = 1.7f;
static constexpr float SECOND_WINDUP_TIME = 0.6f;
static constexpr float FIRE_WINDUP_TIME = 0.8f;
static constexpr float FIRE_TIME = 1.4f;
static constexpr float RECOVER_TIME = 1.0f;
static constexpr float IMMUNE_TIME = 1.0f;
static constexpr float ADDS_WARN_TIME = 1.0f;
static constexpr float CANNON_RELOAD = 30.0f;
static constexpr float BALL_SPEED = 280.0f;

static constexpr Color SPARK_RED = {235, 70, 70, 255};
static constexpr Color WALL_DUST = {200, 200, 220, 255};
static constexpr Color BALL_TRAIL = {255, 210, 120, 255};

// Distance from a to the nearer of the two columns (or rows) b and b + 1, 0 inside.
static int SpanDist(int a, int b) {
    if (a < b) return b - a;
    if (a > b + 1) return a - (b + 1);
    return 0;
}

// Chebyshev distance from the player to a footprint whose top-left is (bx, by).
static int PlayerDistToFootprint(int bx, int by) {
    int dx = SpanDist(px, bx), dy = SpanDist(py, by);
    return dx > dy ? dx : dy;
}

static int Sign(int v) { return (v > 0) - (v < 0); }

// ---- Geometry -------------------------------------------------------------------

// True when tile (x, y) lies under the live boss.
bool BossCovers(int x, int y) {
    return boss.active && x >= boss.x && x <= boss.x + 1 && y >= boss.y && y <= boss.y + 1;
}

// Chebyshev distance from the player's tile to the nearest footprint tile.
int BossDistToPlayer() { return PlayerDistToFootprint(boss.x, boss.y); }

// True when the live boss is within r tiles of the player.
bool BossInRange(int r) { return boss.active && BossDistToPlayer() <= r; }

// True when the boss may stand with its top-left on (x, y): inside and no wall.
bool CanOccupy(int x, int y) {
    if (x < 1 || y < 1 || x >= mw - 2 || y >= mh - 2) return false;
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 2; i++)
            if (MapAt(x + i, y + j) == TILE_WALL) return false;
    return true;
}

// ---- Aiming ---------------------------------------------------------------------

// Aims from the footprint tile nearest the player; straight down when inside.
void AimBossAtPlayer() {
    int ox = px < boss.x ? boss.x : (px > boss.x + 1 ? boss.x + 1 : px);
    int oy = py < boss.y ? boss.y : (py > boss.y + 1 ? boss.y + 1 : py);
    boss.aimOx = ox - boss.x;
    boss.aimOy = oy - boss.y;
    boss.aimDx = px - ox;
    boss.aimDy = py - oy;
    boss.dashSteps = 0;
    if (boss.aimDx == 0 && boss.aimDy == 0) {
        boss.aimOy = 1;
        boss.aimDy = 1;
    }
}

// The n-th point of the aim line, one tile per step on the dominant axis.
void AimOffsetAt(int n, int* ox, int* oy) {
    int ax = boss.aimDx < 0 ? -boss.aimDx : boss.aimDx;
    int ay = boss.aimDy < 0 ? -boss.aimDy : boss.aimDy;
    int sx = Sign(boss.aimDx), sy = Sign(boss.aimDy);
    int x = 0, y = 0;
    if (ax >= ay && ax > 0) {
        x = sx * n;
        y = sy * ((n * ay + ax / 2) / ax);
    } else if (ay > 0) {
        x = sx * ((n * ax + ay / 2) / ay);
        y = sy * n;
    }
    if (ox) *ox = x;
    if (oy) *oy = y;
}

// The n-th step of a dash: the move from aim point n - 1 to aim point n.
void AimStepAt(int n, int* dx, int* dy) {
    int x0, y0, x1, y1;
    AimOffsetAt(n - 1, &x0, &y0);
    AimOffsetAt(n, &x1, &y1);
    if (dx) *dx = x1 - x0;
    if (dy) *dy = y1 - y0;
}

// The aim vector as a unit vector, straight down when it has no length.
void AimUnit(float* ux, float* uy) {
    float x = (float)boss.aimDx, y = (float)boss.aimDy;
    float len = sqrtf(x * x + y * y);
    if (len < 0.001f) {
        x = 0.0f;
        y = 1.0f;
    } else {
        x /= len;
        y /= len;
    }
    if (ux) *ux = x;
    if (uy) *uy = y;
}

// Tile n of the flame from the aim origin; false outside the map or on a wall.
bool FirePathTile(int n, int* x, int* y) {
    int ox, oy;
    AimOffsetAt(n, &ox, &oy);
    int tx = boss.x + boss.aimOx + ox, ty = boss.y + boss.aimOy + oy;
    if (x) *x = tx;
    if (y) *y = ty;
    return InFloor(tx, ty) && MapAt(tx, ty) != TILE_WALL;
}

// True when the flame reaches (x, y); it stops at the first wall.
bool FireCoversTile(int x, int y) {
    for (int n = 1; n <= tier->fireRange; n++) {
        int tx, ty;
        if (!FirePathTile(n, &tx, &ty)) return false;
        if (tx == x && ty == y) return true;
    }
    return false;
}

// ---- Attack cycle -----------------------------------------------------------------

// Draws the time until the next attack and ends any double dash.
void RollNextCharge() {
    boss.chargeT = tier->chargeMin + (float)PlayRand(0, 4);
    boss.doubleDashUsed = 0;
}

// Ends a dash: a second, quicker wind-up for double-dashers, else recovery.
void EndDash() {
    if (tier->doubleDash && boss.doubleDashUsed == 0) {
        boss.doubleDashUsed = 1;
        AimBossAtPlayer();
        boss.state = BOSS_WINDUP;
        boss.stateT = SECOND_WINDUP_TIME;
        PlaySfx(SFX_BOSS_AIM);
        return;
    }
    boss.state = BOSS_RECOVER;
    boss.stateT = RECOVER_TIME;
}

// Stalking: counts down to the next attack and steps towards the player.
static void UpdStalk(float dt) {
    boss.chargeT -= dt;
    if (boss.chargeT <= 0.0f) {
        boss.moveT = 0.0f;
        bool fire = tier->breathesFire && BossDistToPlayer() > 3;
        AimBossAtPlayer();
        boss.state = fire ? BOSS_FIRE_WINDUP : BOSS_WINDUP;
        boss.stateT = fire ? FIRE_WINDUP_TIME : WINDUP_TIME;
        PlaySfx(SFX_BOSS_AIM);
        return;
    }
    boss.moveT += dt;
    if (boss.moveT >= tier->moveStep) {
        boss.moveT = 0.0f;
        StalkStep();
        if (boss.active && BossCovers(px, py)) BossContact();
    }
}

// Dash wind-up: red sparks rise from the boss until the dash starts.
static void UpdWindup(float dt) {
    boss.stateT -= dt;
    SpawnPar(BossCX() + (float)FxRand(-24, 24), BossCY() + (float)FxRand(-24, 24),
             SPARK_RED, 0.0f, -30.0f, 0.3f, 2.5f);
    if (boss.stateT <= 0.0f) {
        boss.state = BOSS_DASH;
        boss.moveT = 0.0f;
        boss.dashSteps = 0;
        PlaySfx(SFX_BOSS_CHARGE);
        AddScreenShake(6.0f, 0.18f);
    }
}

// Dash: steps along the fixed aim line until a wall, the border or the player.
static void UpdDash(float dt) {
    boss.moveT += dt;
    while (boss.moveT >= tier->dashStep && boss.state == BOSS_DASH) {
        boss.moveT -= tier->dashStep;
        int dx, dy;
        AimStepAt(boss.dashSteps + 1, &dx, &dy);
        if ((dx == 0 && dy == 0) || !CanOccupy(boss.x + dx, boss.y + dy)) {
            Burst(BossCX() + 32.0f * (float)dx, BossCY() + 32.0f * (float)dy, WALL_DUST, 20, 5.0f);
            EndDash();
            return;
        }
        boss.x += dx;
        boss.y += dy;
        boss.dashSteps += 1;
        SpawnPar(BossCX(), BossCY(), pal_boss, 0.0f, 0.0f, 0.25f, 4.0f);
        CheckPlates();
        if (!boss.active) return;
        if (BossCovers(px, py)) {
            BossContact();
            if (gs == GS_PLAY && boss.active) EndDash();
            return;
        }
    }
}

// Recovery: the boss rests, then stalks again with a fresh charge time.
static void UpdRecover(float dt) {
    boss.stateT -= dt;
    if (boss.stateT <= 0.0f) {
        boss.state = BOSS_STALK;
        boss.moveT = 0.0f;
        RollNextCharge();
    }
}

// Fire wind-up: embers gather one tile ahead along the aim.
static void UpdFireWindup(float dt) {
    boss.stateT -= dt;
    float ux, uy;
    AimUnit(&ux, &uy);
    SpawnPar(BossCX() + 32.0f * ux + (float)FxRand(-6, 6),
             BossCY() + 32.0f * uy + (float)FxRand(-6, 6), pal_fire, -10.0f * ux,
             -10.0f * uy, 0.35f, 3.0f);
    if (boss.stateT <= 0.0f) {
        boss.state = BOSS_FIRE;
        boss.stateT = FIRE_TIME;
        PlaySfx(SFX_BOSS_FIRE);
    }
}

// Fire breath: flames along the fixed line; deadly for its whole length of time.
static void UpdFire(float dt) {
    boss.stateT -= dt;
    float ux, uy;
    AimUnit(&ux, &uy);
    for (int i = 0; i < 5; i++) {
        int n = FxRand(1, tier->fireRange);
        int tx, ty;
        if (!FirePathTile(n, &tx, &ty)) continue;
        unsigned char g = (unsigned char)FxRand(125, 230);
        unsigned char b = (unsigned char)FxRand(15, 70);
        float fwd = (float)FxRand(25, 70);
        float side = (float)FxRand(-35, 35);
        float life = 0.18f + 0.01f * (float)FxRand(0, 18);
        float size = 3.5f + 0.1f * (float)FxRand(0, 25);
        SpawnPar(WX(tx) + (float)FxRand(-10, 10), WY(ty) + (float)FxRand(-10, 10),
                 Color{255, g, b, 255}, fwd * ux - side * uy, fwd * uy + side * ux, life, size);
    }
    if (FireCoversTile(px, py)) {
        BossFireHit();
        if (gs != GS_PLAY) return;
    }
    if (boss.state == BOSS_FIRE && boss.stateT <= 0.0f) {
        boss.state = BOSS_RECOVER;
        boss.stateT = RECOVER_TIME;
    }
}

// One frame of the boss: cannons, immunity, adds, plates, then its state.
void UpdBoss(float dt) {
    if (roomKind != ROOM_BOSS) return;
    UpdCannons(dt);
    if (!boss.active) return;
    if (boss.hurtT > 0.0f) boss.hurtT -= dt;
    UpdAdds(dt);
    CheckPlates();
    if (!boss.active || gs != GS_PLAY) return;
    switch (boss.state) {
        case BOSS_STALK: UpdStalk(dt); break;
        case BOSS_WINDUP: UpdWindup(dt); break;
        case BOSS_DASH: UpdDash(dt); break;
        case BOSS_RECOVER: UpdRecover(dt); break;
        case BOSS_FIRE_WINDUP: UpdFireWindup(dt); break;
        case BOSS_FIRE: UpdFire(dt); break;
        default: boss.state = BOSS_STALK; break;
    }
}

// ---- Stalking and trample spikes ---------------------------------------------------

// One stalking step towards the player; every fourth step leaves a spike behind.
void StalkStep() {
    int sx = boss.x + 1 < px ? 1 : (boss.x > px ? -1 : 0);
    int sy = boss.y + 1 < py ? 1 : (boss.y > py ? -1 : 0);
    int r = PlayRand(0, 3);
    int mdx = 0, mdy = 0;
    auto tryStep = [&](int dx, int dy) {
        if (!CanOccupy(boss.x + dx, boss.y + dy)) return;
        boss.x += dx;
        boss.y += dy;
        mdx = dx;
        mdy = dy;
    };
    if (r != 0 && sx != 0) tryStep(sx, 0);
    if (mdx == 0 && mdy == 0 && sy != 0) tryStep(0, sy);
    if (mdx == 0 && mdy == 0 && r == 0 && sx != 0) tryStep(sx, 0);
    if (mdx == 0 && mdy == 0) return;

    boss.stalkSteps += 1;
    if (boss.stalkSteps > 3) {
        boss.stalkSteps = 0;
        // The two tiles just vacated: the old trailing column or row.
        int ox = boss.x - mdx, oy = boss.y - mdy;
        int tx[2], ty[2];
        if (mdx != 0) {
            int col = mdx < 0 ? ox + 1 : ox;
            tx[0] = tx[1] = col;
            ty[0] = oy;
            ty[1] = oy + 1;
        } else {
            int row = mdy < 0 ? oy + 1 : oy;
            ty[0] = ty[1] = row;
            tx[0] = ox;
            tx[1] = ox + 1;
        }
        int first = PlayRand(0, 1);
        for (int k = 0; k < 2; k++) {
            int i = (first + k) % 2;
            if (MapAt(tx[i], ty[i]) != TILE_FLOOR || (tx[i] == px && ty[i] == py)) continue;
            PlaceTrampleTrap(tx[i], ty[i]);
            break;
        }
    }
    CheckPlates();
}

// Leaves a spike on (x, y); past the tier's cap the oldest spike goes back to floor.
void PlaceTrampleTrap(int x, int y) {
    if (trapQCount >= tier->trampleCap || trapQCount >= TRAMPLE_QUEUE) {
        int h = trapQHead;
        if (MapAt(trapQx[h], trapQy[h]) == TILE_SPIKES) MapSet(trapQx[h], trapQy[h], TILE_FLOOR);
        trapQHead = (trapQHead + 1) % TRAMPLE_QUEUE;
        trapQCount -= 1;
    }
    MapSet(x, y, TILE_SPIKES);
    Burst(WX(x), WY(y), pal_trap, 6, 2.0f);
    int i = (trapQHead + trapQCount) % TRAMPLE_QUEUE;
    trapQx[i] = x;
    trapQy[i] = y;
    trapQCount += 1;
}

// ---- Plates, cannons and adds --------------------------------------------------------

// An armed plate under a vulnerable boss springs: one hit, at most one plate a call.
void CheckPlates() {
    if (!boss.active || boss.hurtT > 0.0f) return;
    static const int ORDER[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& o : ORDER) {
        int x = boss.x + o[0], y = boss.y + o[1];
        if (MapAt(x, y) != TILE_PLATE_DOWN) continue;
        MapSet(x, y, TILE_FLOOR);
        Burst(WX(x), WY(y), pal_plate, 22, 5.0f);
        HitBoss(1, 0, false);
        return;
    }
}

// Reloads the cannons, fires one when the player stands on it, flies the balls.
void UpdCannons(float dt) {
    for (int i = 0; i < ncans; i++) {
        Cannon& c = cans[i];
        if (c.reload > 0.0f) c.reload -= dt;
        if (!boss.active || c.reload > 0.0f || px != c.x || py != c.y) continue;
        for (CannonBall& b : balls) {
            if (b.active) continue;
            float dx = BossCX() - WX(c.x), dy = BossCY() - WY(c.y);
            float d = sqrtf(dx * dx + dy * dy);
            if (d < 1.0f) d = 1.0f;
            b = CannonBall{WX(c.x), WY(c.y), dx / d * BALL_SPEED, dy / d * BALL_SPEED, true};
            c.reload = CANNON_RELOAD;
            Burst(WX(c.x), WY(c.y), pal_cann, 14, 4.0f);
            PlaySfx(SFX_BOMB);
            break;
        }
    }
    for (CannonBall& b : balls) {
        if (!b.active) continue;
        if (!boss.active) {
            b.active = false;
            continue;
        }
        b.x += b.vx * dt;
        b.y += b.vy * dt;
        SpawnPar(b.x, b.y, BALL_TRAIL, 0.0f, 0.0f, 0.18f, 2.0f);
        float dx = b.x - BossCX(), dy = b.y - BossCY();
        if (dx * dx + dy * dy < 1024.0f) {
            b.active = false;
            Burst(b.x, b.y, pal_cann, 18, 5.0f);
            if (HitBoss(1, 0, false)) StatsInc(&global_cannon_hits);
            continue;
        }
        if (b.x < 0.0f || b.y < 0.0f || b.x > 32.0f * (float)mw || b.y > 32.0f * (float)mh)
            b.active = false;
    }
}

// Number of live enemies.
static int CountAliveEnemies() {
    int n = 0;
    for (const Enemy& e : enes)
        if (e.alive) n++;
    return n;
}

// Marks the tiles of the next wave of adds: border tiles far from the player.
static void MarkAdds(int want) {
    for (int t = 0; t < 120 && boss.addPending < want; t++) {
        int x, y;
        if (PlayRand(0, 1) == 0) {
            x = PlayRand(1, mw - 2);
            y = PlayRand(0, 1) == 0 ? 1 : mh - 2;
        } else {
            y = PlayRand(1, mh - 2);
            x = PlayRand(0, 1) == 0 ? 1 : mw - 2;
        }
        if (IsHiddenRoomTile(x, y) || MapAt(x, y) != TILE_FLOOR || BossCovers(x, y)) continue;
        int d = (x > px ? x - px : px - x) + (y > py ? y - py : py - y);
        if (d <= 5) continue;
        boss.addX[boss.addPending] = x;
        boss.addY[boss.addPending] = y;
        boss.addPending += 1;
    }
}

// Waves of adds: marked one second ahead, then spawned up to the boss's cap.
void UpdAdds(float dt) {
    if (!eneon) return;
    int cap = 2 * boss.maxHp < 20 ? 2 * boss.maxHp : 20;
    int alive = CountAliveEnemies();
    if (alive >= cap) {
        boss.addsT = 0.0f;
        boss.addsWarnT = 0.0f;
        boss.addPending = 0;
        return;
    }
    if (boss.addPending <= 0) {
        boss.addsT += dt;
        if (boss.addsT < tier->addsEvery) return;
        boss.addsT = 0.0f;
        int k = PlayRand(0, tier->addsMax - 1);
        int want = cap - alive < k + 1 ? cap - alive : k + 1;
        if (want > 3) want = 3;
        MarkAdds(want);
        if (boss.addPending > 0) {
            boss.addsWarnT = ADDS_WARN_TIME;
            PlaySfx(SFX_BOSS_ADDS);
        }
        return;
    }
    boss.addsWarnT -= dt;
    for (int i = 0; i < boss.addPending; i++)
        SpawnPar(WX(boss.addX[i]) + (float)FxRand(-8, 8),
                 WY(boss.addY[i]) + (float)FxRand(-4, 10), pal_ene, 0.0f,
                 -(float)FxRand(40, 70), 0.4f, 2.5f);
    if (boss.addsWarnT > 0.0f) return;
    for (int i = 0; i < boss.addPending && alive < cap; i++) {
        for (Enemy& e : enes) {
            if (e.alive) continue;
            e = Enemy{(float)boss.addX[i], (float)boss.addY[i], 0.0f,
                      0.65f + 0.01f * (float)PlayRand(0, 35), true};
            alive++;
            Burst(WX(boss.addX[i]), WY(boss.addY[i]), pal_ene, 16, 4.0f);
            break;
        }
    }
    boss.addPending = 0;
}

// ---- Hits ------------------------------------------------------------------------------

// Hurts the boss unless it is immune; true when the hit landed.
bool HitBoss(int damage, int knockback, bool retreat) {
    if (!boss.active || boss.hurtT > 0.0f) return false;
    boss.hp -= damage;
    PadRumblePulse(RUMBLE_BOSS_STRENGTH, RUMBLE_BOSS_SECONDS);
    StatsAdd(&global_boss_dmg, damage);
    boss.hurtT = IMMUNE_TIME;
    Burst(BossCX(), BossCY(), pal_boss, 26, 5.0f);
    Burst(BossCX(), BossCY(), WHITE, 10, 4.0f);
    PlaySfx(SFX_BOSS_DAMAGE);
    AddScreenShake(7.0f, 0.16f);
    if (boss.hp <= 0) {
        BossDie();
    } else if (retreat) {
        BossRetreatTeleport();
        boss.state = BOSS_STALK;
        boss.moveT = 0.0f;
        RollNextCharge();
    } else if (knockback > 0) {
        BossKnockback(knockback);
    }
    return true;
}

// Pushes the boss up to n tiles away from the player, diagonally where it can.
void BossKnockback(int tiles) {
    int sx = boss.x < px ? -1 : 1;
    int sy = boss.y < py ? -1 : 1;
    for (int i = 0; i < tiles; i++) {
        if (CanOccupy(boss.x + sx, boss.y + sy)) {
            boss.x += sx;
            boss.y += sy;
        } else if (CanOccupy(boss.x + sx, boss.y)) {
            boss.x += sx;
        } else if (CanOccupy(boss.x, boss.y + sy)) {
            boss.y += sy;
        } else {
            return;
        }
    }
}

// Jumps the boss to a free place 4..7 tiles from the player, else pushes it back.
void BossRetreatTeleport() {
    for (int t = 0; t < 80; t++) {
        int nx = PlayRand(1, mw - 3);
        int ny = PlayRand(1, mh - 3);
        int d = PlayerDistToFootprint(nx, ny);
        bool inside = px >= nx && px <= nx + 1 && py >= ny && py <= ny + 1;
        if (d < 4 || d > 7 || !CanOccupy(nx, ny) || inside) continue;
        Burst(BossCX(), BossCY(), pal_boss, 20, 5.0f);
        boss.x = nx;
        boss.y = ny;
        Burst(BossCX(), BossCY(), pal_boss, 20, 5.0f);
        return;
    }
    BossKnockback(3);
}


// The boss kills the player: feedback, the cause counted, then the death sequence.
static void BossKillsPlayer(Color burst) {
    DieBy(&global_deaths_boss, {burst, 32, {}, 0, SFX_DEATH_ENEMY, 14.0f, 0.3f});
}

// The boss moved onto the player: a shield hurts and pushes it, else death.
void BossContact() {
    if (UseShieldCharge()) {
        Burst(WX(px), WY(py), pal_shd, 24, 5.0f);
        PlaySfx(SFX_SHIELD_TRIGGER);
        HitBoss(1, 2, false);
        return;
    }
    BossKillsPlayer(pal_pd);
}

// The flame reached the player: a shield puts the flame out, else death.
void BossFireHit() {
    if (UseShieldCharge()) {
        Burst(WX(px), WY(py), pal_shd, 24, 5.0f);
        PlaySfx(SFX_SHIELD_TRIGGER);
        boss.state = BOSS_RECOVER;
        boss.stateT = RECOVER_TIME;
        return;
    }
    BossKillsPlayer(pal_fire);
}

// ---- Death ----------------------------------------------------------------------------

// Puts the Treasure on the first plain floor tile of growing rings round the centre.
static void PlaceBossTreasure() {
    int cx = mw / 2, cy = mh / 2;
    for (int r = 0; r <= mw + mh; r++) {
        for (int y = cy - r; y <= cy + r; y++) {
            for (int x = cx - r; x <= cx + r; x++) {
                int dx = x > cx ? x - cx : cx - x, dy = y > cy ? y - cy : cy - y;
                if ((dx > dy ? dx : dy) != r) continue;
                if (x < 1 || y < 1 || x > mw - 2 || y > mh - 2) continue;
                if (MapAt(x, y) != TILE_FLOOR || (x == px && y == py)) continue;
                MapSet(x, y, TILE_TREASURE);
                Burst(WX(x), WY(y), pal_tres, 28, 5.0f);
                return;
            }
        }
    }
}

// The boss dies: statistics, the coin reward, the adds gone, the Treasure placed.
void BossDie() {
    StatsBossDefeated();
    boss.active = false;
    StatsInc(&global_bosses_killed);
    if (StatsEnabled()) {
        int level = bossTierIdx + 2 < 6 ? bossTierIdx + 2 : 6;
        if (level > hs_unbeaten) hs_unbeaten = level;
    }
    SaveStats();

    Burst(BossCX(), BossCY(), pal_boss, 48, 6.0f);
    Burst(BossCX(), BossCY(), pal_coin, 32, 5.0f);
    PlaySfx(SFX_BOSS_DEFEAT);
    AddScreenShake(16.0f, 0.4f);

    EarnCoins((roundn / 10) * 5 + 10, COIN_BOSS);

    for (Enemy& e : enes) {
        if (!e.alive) continue;
        e.alive = false;
        Burst(WX((int)(e.x + 0.5f)), WY((int)(e.y + 0.5f)), pal_ene, 8, 3.0f);
    }
    boss.addPending = 0;
    boss.addsWarnT = 0.0f;
    for (CannonBall& b : balls) b.active = false;

    PlaceBossTreasure();
}
