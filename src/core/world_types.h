// Plain record types of the world state: tiles, actors, particles and the boss.
#pragma once

#include <raylib.h>

// Floor grid dimensions: the map holds up to MAP_W columns by MAP_H rows.
constexpr int MAP_W = 80;
constexpr int MAP_H = 96;
constexpr int TILE = 32;

constexpr int MAX_ENES = 32;
constexpr int MAX_COINS = 96;
constexpr int MAX_ITMS = 4;
constexpr int MAX_PRTS = 2;
constexpr int MAX_PARS = 256;
constexpr int MAX_INV = 5;
constexpr int ITEM_KIND_COUNT = 6;

// Game states held in gs.
enum GameState { GS_MENU = 0, GS_PLAY = 1, GS_PAUSE = 2, GS_DEAD = 3, GS_CLEARED = 4 };

// Floor kinds held in roomKind.
enum RoomKind {
    ROOM_NORMAL = 0,
    ROOM_BOSS = 1,
    ROOM_TRAP = 2,
    ROOM_DARK = 3,
    ROOM_LAVA = 4,
    ROOM_COIN_RUSH = 5,
    ROOM_ARTIFACT = 6,
};

// Run kinds returned by ChallengeRunMode().
enum RunKind { RUN_MAIN = 0, RUN_CHALLENGE = 1, RUN_SEEDED = 2 };

// Debug scenarios held in forceRoom and debugMapScenario: 0..6 are the floor
// kinds of RoomKind; two more force a side room or an artifact portal.
enum DebugScenario {
    SCENARIO_SIDE_ROOM = 7,        // a normal floor whose side-room chance is 100
    SCENARIO_ARTIFACT_PORTAL = 8,  // a normal floor whose portal chance is 100
    SCENARIO_COUNT = 9,
};

// Item kinds: indices into IK_NAME and IK_COL.
enum ItemKind { IK_SPD = 0, IK_SHD = 1, IK_BMB = 2, IK_WLK = 3, IK_SWD = 4, IK_GLD = 5 };

struct Enemy {
    float x, y;          // tile column and row (whole numbers)
    float moveTimer;     // seconds since the last step
    float moveInterval;  // seconds between steps, 0.65..1.00
    bool alive;
};

struct CoinSlot {
    int x, y;
    bool alive;
};

struct ItemPickup {
    int x, y;
    bool alive;
    int kind;  // ItemKind
};

struct PortalSlot {
    int x, y;
    bool alive;
};

struct Particle {
    float x, y;       // world pixels
    float vx, vy;     // pixels per 1/60 s
    float life;       // seconds left; <= 0 means the slot is free
    float maxLife;    // life at spawn
    Color color;      // only RGB is used
    float size;       // radius growth factor
};

// Boss behaviour states.
enum BossState {
    BOSS_STALK = 0,
    BOSS_WINDUP = 1,
    BOSS_DASH = 2,
    BOSS_RECOVER = 3,
    BOSS_FIRE_WINDUP = 4,
    BOSS_FIRE = 5,
};

struct BossRecord {
    int x, y;            // top-left tile of the 2x2 footprint
    float moveT;         // step accumulator, seconds
    int hp;
    int maxHp;
    float hurtT;         // immunity left after a hit
    int state;           // BossState
    float stateT;        // time left in the current state
    float chargeT;       // time left before the next attack
    int aimDx, aimDy;    // aim vector, tiles
    int aimOx, aimOy;    // 0 or 1: footprint column/row the aim starts from
    int dashSteps;
    float addsT;
    float addsWarnT;
    int addX[3], addY[3];
    int addPending;
    int stalkSteps;
    int doubleDashUsed;
    bool active;
};
