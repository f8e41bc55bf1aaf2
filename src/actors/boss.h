// The boss of every tenth round: the arena, the five-boss roster, the boss's
// behaviour (stalking, dashes, fire, adds, plates and cannons) and its drawing.
#pragma once

#include <raylib.h>

constexpr int BOSS_TIER_COUNT = 5;
constexpr int MAX_CANS = 2;
constexpr int MAX_BALLS = 4;
constexpr int TRAMPLE_QUEUE = 32;

// Tuning of one boss of the roster.
struct BossTier {
    float moveStep;     // seconds per stalking step
    float chargeMin;    // base seconds before the next attack (0..4 s are added)
    float dashStep;     // seconds per dash step
    int fireRange;      // fire breath length, tiles
    int addsMax;        // most adds summoned per wave
    float addsEvery;    // seconds between add waves
    bool breathesFire;  // may breathe fire instead of dashing
    bool doubleDash;    // follows a dash with a second one
    int trampleCap;     // most trample spikes alive at once
};

struct Cannon {
    int x, y;      // tile
    float reload;  // seconds until it can fire again
};

struct CannonBall {
    float x, y;    // world pixels
    float vx, vy;  // pixels per second
    bool active;
};

// What the tutorial's roster page prints about one boss.
struct BossGuide {
    const char* name;
    int round;
    int hp;
    int addsMax;
    int addsCap;
    int fireRange;
    float moveStep;
    float dashStep;
    float chargeMin;
    float addsEvery;
    bool breathesFire;
    bool doubleDash;
};

// ---- Roster -------------------------------------------------------------------
extern const BossTier TIERS[BOSS_TIER_COUNT];
extern const int BOSS_HP[BOSS_TIER_COUNT];
extern const char* const BOSS_TIER_NAME[BOSS_TIER_COUNT];
extern const Color BOSS_TIER_ACCENT[BOSS_TIER_COUNT];

// ---- Boss globals -------------------------------------------------------------
extern const BossTier* tier;  // TIERS row of the current boss
extern int bossTierIdx;       // index of that row
extern Cannon cans[MAX_CANS];
extern int ncans;
extern CannonBall balls[MAX_BALLS];
extern int trapQx[TRAMPLE_QUEUE], trapQy[TRAMPLE_QUEUE];  // trample spikes, oldest at trapQHead
extern int trapQHead, trapQCount;

// ---- Arena and roster -----------------------------------------------------------
void GenBossArena();
void SpawnBoss();
const char* BossDisplayName();
Color BossAccent();
BossGuide BossGuideForTier(int tierIndex);
// Art pose of the current state: 0 idle, 1 wind-up, 2 dash, 3 fire, 4 recover.
int BossArtSt();
// A fixed pseudo-random value in 0..1 for each integer.
float Brnd(int i);
// c, or the immunity white with c's alpha when flash is set.
Color FlashCol(Color c, bool flash);
// World-pixel centre of the boss (the corner its four tiles share).
float BossCX();
float BossCY();
// Puts the boss module back to its start-up values (tests).
void ResetBoss();

// ---- Geometry -------------------------------------------------------------------
// True when tile (x, y) lies under the live boss.
bool BossCovers(int x, int y);
int BossDistToPlayer();
// True when the live boss is within r tiles of the player.
bool BossInRange(int r);
bool CanOccupy(int x, int y);

// ---- Aiming ---------------------------------------------------------------------
void AimBossAtPlayer();
void AimOffsetAt(int n, int* ox, int* oy);
void AimStepAt(int n, int* dx, int* dy);
void AimUnit(float* ux, float* uy);
bool FirePathTile(int n, int* x, int* y);
bool FireCoversTile(int x, int y);

// ---- Behaviour ------------------------------------------------------------------
void UpdBoss(float dt);
void UpdCannons(float dt);
void UpdAdds(float dt);
void CheckPlates();
void StalkStep();
void PlaceTrampleTrap(int x, int y);
void EndDash();
void RollNextCharge();
// Hurts the boss unless it is immune; true when the hit landed.
bool HitBoss(int damage, int knockback, bool retreat);
void BossKnockback(int tiles);
void BossRetreatTeleport();
void BossContact();
void BossFireHit();
void BossDie();

// ---- Drawing --------------------------------------------------------------------
void DrawBoss(float t);
void DrawCannons(float t);
void DrawBossBody(float x, float y, float t, bool flash);
void DrawBossSkinAt(float x, float y, float R, float t, int tierIndex, int pose, bool flash);
void DrawBossPreview(float x, float y, float size, int tierIndex, float t);
void DrawBossBar();
