// floor_shot: takes a screenshot of a floor scene drawn by the game's own frame
// drawing, so tiles, enemies and the player can be looked at as a player sees them.
//
// Usage: floor_shot <scene> <out.png> [args] [photo] [t=<seconds>] [phase=<seconds>]
//   tiles                     every tile character on a showcase floor; the three
//                             arrow lanes are shown quiet, warning and firing, and
//                             the last coin as on a coin-rush floor
//   actors                    a sheet of enemy looks and player states, enlarged
//   skins                     every skin on a floor tile as in play, enlarged, then
//                             the death pose and a few skins facing left
//   dark                      a dark floor: the player in the middle, enemies near
//                             and far, Treasure, portals and coins
//   challenge                 enemies in the bone-crown look of a challenge run
//   artifact                  azure wisps with speed trails around the vault ladder
//   floor <seed> <round> <kind> [player]
//                             a generated floor: run_seed, roundn and the forced
//                             kind (-1 lets the dispatcher choose); the whole floor
//                             is fitted into the picture, or with "player" the
//                             camera sits on the player at zoom 1; kind 6 is
//                             the artifact room, 7 a normal floor with a side
//                             room, 8 one with an artifact portal; "vault" then
//                             climbs down the artifact room's ladder, and
//                             at=<x>,<y> puts the camera on that tile at zoom 1
// Options: photo turns the PHOTOSENSITIVE setting on, t= sets the animation time
// (default 1.0), phase= sets the arrow-lane clock (default 2.3, firing),
// skin=<id> dresses the player in a skin, left faces the player left.
// Run it from the build folder so that the skin pictures in assets/skins load.
// It needs a display; without one run it under
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/floor_shot tiles /tmp/shots/tiles.png
#include <raylib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actors/floor_start.h"
#include "core/clock.h"
#include "core/particles.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "floors/floorgen.h"
#include "game/game.h"
#include "game/round.h"
#include "progress/skins.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "core/tiles.h"

static constexpr int SHOT_W = 1280;
static constexpr int SHOT_H = 720;

static float shotT = 1.0f;       // animation time handed to the drawing
static float shotPhase = 2.3f;   // arrow-lane clock
static bool shotPhoto = false;   // PHOTOSENSITIVE setting
static int forcedLook = -1;      // enemy look drawn instead of the run's own, -1 none
static int shotSkin = 0;         // the equipped skin
static bool shotLeft = false;    // the player faces left

// ---- World building ----------------------------------------------------------------

// A fresh w x h floor: walls around, floor inside, nothing on it.
static void BuildRoom(int w, int h) {
    ResetWorld();
    photosensitivity = shotPhoto;
    mw = w;
    mh = h;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            map[y * MAP_W + x] = edge ? TILE_WALL : TILE_FLOOR;
        }
    }
    gs = GS_PLAY;
    trapPhase = shotPhase;
    px = w / 2;
    py = h / 2;
}

// Adds a live enemy on tile (x, y).
static void AddEnemy(int x, int y) {
    for (int i = 0; i < MAX_ENES; i++) {
        if (enes[i].alive) continue;
        enes[i] = Enemy{(float)x, (float)y, 0.0f, 0.8f, true};
        return;
    }
}

// Adds a live coin on tile (x, y).
static void AddCoin(int x, int y) {
    for (int i = 0; i < MAX_COINS; i++) {
        if (coins[i].alive) continue;
        coins[i] = CoinSlot{x, y, true};
        MapSet(x, y, TILE_COIN);
        return;
    }
}

// Adds a live item of a kind on tile (x, y).
static void AddItem(int x, int y, int kind) {
    for (int i = 0; i < MAX_ITMS; i++) {
        if (itms[i].alive) continue;
        itms[i] = ItemPickup{x, y, true, kind};
        MapSet(x, y, TILE_ITEM);
        return;
    }
}

// Camera on the world point (x, y) at zoom 1, centred on the screen.
static void CameraOn(float x, float y, float zoom = 1.0f) {
    cam.target = {x, y};
    cam.offset = {SHOT_W / 2.0f, SHOT_H / 2.0f};
    cam.rotation = 0.0f;
    cam.zoom = zoom;
}

// Camera showing the whole floor.
static void CameraFitFloor() {
    if (mw <= 0 || mh <= 0) {
        CameraOn(0.0f, 0.0f);
        return;
    }
    float zw = (float)SHOT_W / (mw * TILE), zh = (float)SHOT_H / (mh * TILE);
    float z = zw < zh ? zw : zh;
    if (z > 1.0f) z = 1.0f;
    CameraOn(mw * TILE / 2.0f, mh * TILE / 2.0f, z);
}

// ---- Rendering ---------------------------------------------------------------------------

// The world layers of the frame with a forced enemy look (for looks the
// current run kind cannot show).
static void DrawWorldWithLook(float t, int look) {
    BeginDrawing();
    ClearBackground(pal_b);
    BeginMode2D(cam);
    DrawMap(t);
    DrawEnemiesWithLook(t, look);
    DrawPlayer(t);
    DrawPars();
    if (roomKind == ROOM_DARK) DrawDarkness();
    EndMode2D();
    EndDrawing();
}

// Draws a few frames of the current world at time t and grabs the screen.
static Image Render(float t) {
    for (int f = 0; f < 3; f++) {
        ClockBeginFrame(1.0f / 60.0f, t);
        if (forcedLook >= 0) DrawWorldWithLook(t, forcedLook);
        else GameFrameDraw(t);
    }
    return LoadImageFromScreen();
}

// Screen rectangle of the tile block (tx, ty, tw, th) under the current camera.
static Rectangle TileRectOnScreen(int tx, int ty, int tw, int th) {
    Vector2 a = GetWorldToScreen2D({(float)tx * TILE, (float)ty * TILE}, cam);
    Vector2 b = GetWorldToScreen2D({(float)(tx + tw) * TILE, (float)(ty + th) * TILE}, cam);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Copies a tile block of one shot over the same place of another.
static void PasteTiles(Image* dst, const Image& src, int tx, int ty, int tw, int th) {
    Rectangle r = TileRectOnScreen(tx, ty, tw, th);
    ImageDraw(dst, src, r, r, WHITE);
}

// Text with a dark shadow on an image.
static void Label(Image* img, const char* text, int x, int y, int size, Color c) {
    ImageDrawText(img, text, x + 1, y + 1, size, {0, 0, 0, 220});
    ImageDrawText(img, text, x, y, size, c);
}

// ---- Scenes ---------------------------------------------------------------------------------

static const char SHOWCASE_ROW1[] = "#.+^*hHLCGoQkl$%A";
static const char SHOWCASE_ROW2[] = "TOMg";
static const char SHOWCASE_KEYS[] = "0123456789bcdef";

// Every tile of the alphabet, with the lanes in their three windows.
static Image SceneTiles() {
    BuildRoom(38, 21);
    px = 36;
    py = 19;
    for (int i = 0; SHOWCASE_ROW1[i]; i++) MapSet(2 + 2 * i, 2, SHOWCASE_ROW1[i]);
    coins[0] = CoinSlot{2 + 2 * 14, 2, true};
    // The item table holds four records: kinds 4 and 5 are drawn in the second shot.
    for (int k = 0; k < ITEM_KIND_COUNT; k++) {
        if (k < MAX_ITMS) AddItem(2 + 2 * k, 5, k);
        else MapSet(2 + 2 * k, 5, TILE_ITEM);
    }
    MapSet(14, 5, TILE_ITEM);  // an item tile with no record draws floor only
    for (int i = 0; SHOWCASE_ROW2[i]; i++) MapSet(16 + 2 * i, 5, SHOWCASE_ROW2[i]);
    MapSet(24, 5, TILE_COIN);
    MapSet(26, 5, TILE_VOID);
    for (int y = 4; y <= 6; y++)
        for (int x = 28; x <= 32; x++) MapSet(x, y, (x == 30 && y == 5) ? TILE_FLOOR : TILE_WALL);
    for (int i = 0; SHOWCASE_KEYS[i]; i++) MapSet(2 + 2 * i, 8, SHOWCASE_KEYS[i]);
    const int LANE_ROWS[3] = {11, 14, 17};
    for (int l = 0; l < 3; l++) {
        MapSet(0, LANE_ROWS[l], TILE_LAUNCHER);
        for (int x = 1; x < 30; x++) MapSet(x, LANE_ROWS[l], TILE_LANE);
    }
    CameraOn(mw * TILE / 2.0f, mh * TILE / 2.0f);

    trapPhase = 0.4f;
    Image base = Render(shotT);
    trapPhase = 1.3f;
    Image warn = Render(shotT);
    trapPhase = shotPhase >= 1.8f ? shotPhase : 2.3f;
    Image fire = Render(shotT);
    coinRush = true;
    itms[0] = ItemPickup{10, 5, true, IK_SWD};
    itms[1] = ItemPickup{12, 5, true, IK_GLD};
    Image rush = Render(shotT);
    PasteTiles(&base, warn, 0, LANE_ROWS[1], mw, 1);
    PasteTiles(&base, fire, 0, LANE_ROWS[2], mw, 1);
    PasteTiles(&base, rush, 24, 5, 1, 1);
    PasteTiles(&base, rush, 10, 5, 3, 1);
    UnloadImage(warn);
    UnloadImage(fire);
    UnloadImage(rush);

    Color lc = {200, 195, 225, 255};
    for (int i = 0; SHOWCASE_ROW1[i]; i++) {
        Rectangle r = TileRectOnScreen(2 + 2 * i, 3, 1, 1);
        char s[2] = {SHOWCASE_ROW1[i], 0};
        Label(&base, s, (int)r.x + 12, (int)r.y + 4, 20, lc);
    }
    const char* row2[] = {"SPD", "SHD", "BMB", "WLK", "SWD", "GLD", "I?", "T", "O", "M", "g", "$$", "' '"};
    for (int i = 0; i < 13; i++) {
        Rectangle r = TileRectOnScreen(2 + 2 * i, 6, 1, 1);
        Label(&base, row2[i], (int)r.x + 16 - MeasureText(row2[i], 10) / 2, (int)r.y + 6, 10, lc);
    }
    for (int i = 0; SHOWCASE_KEYS[i]; i++) {
        Rectangle r = TileRectOnScreen(2 + 2 * i, 9, 1, 1);
        char s[2] = {SHOWCASE_KEYS[i], 0};
        Label(&base, s, (int)r.x + 12, (int)r.y + 4, 20, lc);
    }
    const char* lanes[3] = {"quiet", "warning", "firing"};
    for (int l = 0; l < 3; l++) {
        Rectangle r = TileRectOnScreen(31, LANE_ROWS[l], 1, 1);
        Label(&base, lanes[l], (int)r.x, (int)r.y + 8, 20, lc);
    }
    return base;
}

// One cell of the actors sheet: what to set up before rendering it.
struct ActorCell {
    const char* label;
    int state;  // see SetUpActorCell
    float t;
};

// Puts one player state or enemy look on a small floor around tile (3, 3).
static void SetUpActorCell(int state) {
    BuildRoom(9, 9);
    px = 3;
    py = 3;
    forcedLook = -1;
    switch (state) {
        case 0: break;
        case 1: pwlk = 3.0f; break;
        case 2: pshield = true; break;
        case 3: pshield_perk = true; break;
        case 4: pspd = 3.0f; break;
        case 5: pwlk = pspd = 3.0f; pshield = pshield_perk = true; break;
        case 6: pgold = 3.0f; break;
        case 7: pfall = 0.18f * 0.7f; MapSet(3, 3, TILE_HOLE); break;
        case 8: pfall = 0.18f * 0.25f; MapSet(3, 3, TILE_HOLE); break;
        case 9: pdead = true; gs = GS_DEAD; sttime = 0.12f; break;
        case 10: pdead = true; gs = GS_DEAD; sttime = 1.0f; break;
        case 11: pdead = true; gs = GS_DEAD; sttime = 1.0f; MapSet(3, 3, TILE_HOLE); break;
        case 12: px = py = 7; AddEnemy(3, 3); break;
        case 13: px = py = 7; AddEnemy(3, 3); forcedLook = ENEMY_LOOK_BONE_CROWN; break;
        case 14: px = 7; py = 3; AddEnemy(3, 3); roomKind = ROOM_ARTIFACT; break;
        case 15: px = 3; py = 7; AddEnemy(3, 3); roomKind = ROOM_ARTIFACT; break;
        default: break;
    }
    CameraOn(WX(3), WY(3));
}

// A sheet of every player state and enemy look, each cell enlarged twice.
static Image SceneActors() {
    const ActorCell CELLS[] = {
        {"plain", 0, 1.0f},        {"ghost walk", 1, 1.0f},  {"shield", 2, 1.0f},
        {"perk shield", 3, 1.0f},  {"speed", 4, 1.0f},       {"all auras", 5, 1.0f},
        {"gold touch", 6, 1.0f},   {"gold touch", 6, 1.37f}, {"falling 30%", 7, 1.0f},
        {"falling 75%", 8, 1.0f},  {"dead 0.12 s", 9, 1.0f}, {"dead risen", 10, 1.0f},
        {"dead on hole", 11, 1.0f}, {"enemy", 12, 1.0f},      {"bone crown", 13, 1.0f},
        {"wisp, player right", 14, 1.0f}, {"wisp, player below", 15, 1.0f}, {"enemy t+0.4", 12, 1.4f},
    };
    const int n = (int)(sizeof CELLS / sizeof CELLS[0]);
    const int cols = 6, cellW = 208, cellH = 226, scale = 2;
    Image sheet = GenImageColor(SHOT_W, 3 * cellH + 20, pal_b);
    for (int i = 0; i < n; i++) {
        SetUpActorCell(CELLS[i].state);
        Image shot = Render(CELLS[i].t);
        Rectangle src = TileRectOnScreen(2, 2, 3, 3);
        Image crop = ImageFromImage(shot, src);
        ImageResizeNN(&crop, crop.width * scale, crop.height * scale);
        int cx = 16 + (i % cols) * cellW, cy = 10 + (i / cols) * cellH;
        ImageDraw(&sheet, crop, {0, 0, (float)crop.width, (float)crop.height},
                  {(float)cx, (float)cy, (float)crop.width, (float)crop.height}, WHITE);
        Label(&sheet, CELLS[i].label, cx + 4, cy + crop.height + 4, 10, {215, 210, 235, 255});
        UnloadImage(crop);
        UnloadImage(shot);
    }
    forcedLook = -1;
    return sheet;
}

// Every skin on a floor tile, enlarged 1.5 times, eight a row; then the
// death pose and the facing skins looking left.
static Image SceneSkins() {
    struct Cell {
        int skin;
        bool dead, left;
    };
    Cell cells[SKIN_COUNT + 4];
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++) cells[n++] = {s, false, false};
    cells[n++] = {5, true, false};
    cells[n++] = {36, false, true};
    cells[n++] = {37, false, true};
    cells[n++] = {41, false, true};
    const int cols = 8, cellW = 160, cellH = 168;
    Image sheet = GenImageColor(SHOT_W, ((n + cols - 1) / cols) * cellH + 10, pal_b);
    for (int i = 0; i < n; i++) {
        BuildRoom(7, 7);
        px = py = 3;
        skin_equipped = cells[i].skin;
        playerFacingLeft = cells[i].left;
        if (cells[i].dead) {
            pdead = true;
            gs = GS_DEAD;
            sttime = 1.0f;
        }
        CameraOn(WX(3), WY(3));
        Image shot = Render(shotT);
        Image crop = ImageFromImage(shot, TileRectOnScreen(2, 2, 3, 3));
        ImageResizeNN(&crop, crop.width * 3 / 2, crop.height * 3 / 2);
        int cx = 8 + (i % cols) * cellW, cy = 6 + (i / cols) * cellH;
        ImageDraw(&sheet, crop, {0, 0, (float)crop.width, (float)crop.height},
                  {(float)cx, (float)cy, (float)crop.width, (float)crop.height}, WHITE);
        char label[48];
        std::snprintf(label, sizeof label, "%d %s%s", cells[i].skin, SkinName(cells[i].skin),
                      cells[i].dead ? " (dead)" : cells[i].left ? " (left)" : "");
        Label(&sheet, label, cx + 2, cy + crop.height + 2, 10, {215, 210, 235, 255});
        UnloadImage(crop);
        UnloadImage(shot);
    }
    return sheet;
}

// A dark floor with the player in the middle and things near and far.
static Image SceneDark() {
    BuildRoom(38, 21);
    roomKind = ROOM_DARK;
    px = 18;
    py = 10;
    for (int y = 3; y < 18; y += 4)
        for (int x = 4; x < 36; x += 6) MapSet(x, y, TILE_WALL);
    const int ENEMY_AT[][2] = {{20, 10}, {18, 6}, {23, 10}, {11, 10}, {24, 16}, {28, 10}, {33, 4}};
    for (const auto& e : ENEMY_AT) AddEnemy(e[0], e[1]);
    MapSet(31, 2, TILE_TREASURE);
    prts[0] = PortalSlot{3, 2, true};
    MapSet(3, 2, TILE_PORTAL);
    MapSet(3, 18, TILE_ARTIFACT_PORTAL);
    const int COIN_AT[][2] = {{16, 9}, {19, 12}, {14, 11}, {26, 6}, {30, 14}, {8, 15}, {12, 4}, {34, 18}};
    for (const auto& c : COIN_AT) AddCoin(c[0], c[1]);
    AddItem(21, 8, IK_SHD);
    AddItem(6, 8, IK_BMB);
    CameraOn(WX(px), WY(py));
    return Render(shotT);
}

// Enemies scattered around the player in a small room, in a given look.
static void BuildEnemyRoom() {
    BuildRoom(26, 15);
    px = 13;
    py = 7;
    const int ENEMY_AT[][2] = {{9, 7}, {17, 7}, {13, 3}, {13, 11}, {6, 3}, {20, 11}, {4, 10}, {22, 4}};
    for (const auto& e : ENEMY_AT) AddEnemy(e[0], e[1]);
    AddCoin(11, 5);
    AddCoin(15, 9);
    MapSet(23, 2, TILE_TREASURE);
    CameraOn(mw * TILE / 2.0f, mh * TILE / 2.0f);
}

// The bone-crown look of challenge runs.
static Image SceneChallenge() {
    BuildEnemyRoom();
    forcedLook = ENEMY_LOOK_BONE_CROWN;
    Image img = Render(shotT);
    forcedLook = -1;
    return img;
}

// The azure wisps of the artifact room around the marked vault ladder.
static Image SceneArtifact() {
    BuildEnemyRoom();
    roomKind = ROOM_ARTIFACT;
    artifactRoomPart = 0;
    artifactLadderX = 20;
    artifactLadderY = 9;
    MapSet(20, 9, TILE_LADDER);
    MapSet(21, 8, TILE_WALL);
    MapSet(2, 2, TILE_ARTIFACT_PORTAL);
    MapSet(3, 12, TILE_ARTIFACT);
    MapSet(6, 12, TILE_COIN_PILE);
    MapSet(8, 12, TILE_LOCKED);
    MapSet(10, 12, TILE_GATE);
    MapSet(11, 12, TILE_GATE_OPEN);
    Image img = Render(shotT);
    artifactLadderX = artifactLadderY = -1;
    return img;
}

// A generated floor for a seed, round and forced kind (the vault below an
// artifact room when asked); the camera on the player, on a tile or fitted.
static Image SceneFloor(unsigned seed, int round, int kind, bool onPlayer, bool vault, int atX, int atY) {
    ResetWorld();
    photosensitivity = shotPhoto;
    run_seed = seed;
    roundn = round;
    forceRoom = kind;
    GenRound();
    if (vault) EnterArtifactVaultRoom();
    gs = GS_PLAY;
    trapPhase = shotPhase;
    ClearPars();
    if (atX >= 0) CameraOn(WX(atX), WY(atY));
    else if (onPlayer) CameraOn(WX(px), WY(py));
    else CameraFitFloor();
    std::printf("floor: kind %d, %d x %d, player (%d, %d)\n", roomKind, mw, mh, px, py);
    playerFacingLeft = shotLeft;  // a new floor faces the player right again
    return Render(shotT);
}

// ---- Program ---------------------------------------------------------------------------------

static int Usage() {
    std::fprintf(stderr,
                 "usage: floor_shot <tiles|actors|skins|dark|challenge|artifact|floor> <out.png> [args]\n"
                 "       floor_shot floor <out.png> <seed> <round> <kind> [player] [vault] [at=<x>,<y>]\n"
                 "       options: photo, t=<seconds>, phase=<seconds>, skin=<id>, left\n");
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const char* scene = argv[1];
    const char* out = argv[2];
    const char* pos[8] = {};
    int npos = 0;
    bool onPlayer = false, vault = false;
    int atX = -1, atY = -1;
    for (int i = 3; i < argc; i++) {
        if (std::strcmp(argv[i], "photo") == 0) shotPhoto = true;
        else if (std::strcmp(argv[i], "player") == 0) onPlayer = true;
        else if (std::strcmp(argv[i], "vault") == 0) vault = true;
        else if (std::sscanf(argv[i], "at=%d,%d", &atX, &atY) == 2) continue;
        else if (std::strncmp(argv[i], "t=", 2) == 0) shotT = (float)std::atof(argv[i] + 2);
        else if (std::strncmp(argv[i], "phase=", 6) == 0) shotPhase = (float)std::atof(argv[i] + 6);
        else if (std::strncmp(argv[i], "skin=", 5) == 0) shotSkin = std::atoi(argv[i] + 5);
        else if (std::strcmp(argv[i], "left") == 0) shotLeft = true;
        else if (npos < 8) pos[npos++] = argv[i];
    }

    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN | FLAG_MSAA_4X_HINT);
    InitWindow(SHOT_W, SHOT_H, "floor_shot");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "floor_shot: no window (is there a display?)\n");
        return 1;
    }
    GameResetForTests();
    skin_equipped = shotSkin;
    playerFacingLeft = shotLeft;

    Image img = {};
    if (std::strcmp(scene, "tiles") == 0) img = SceneTiles();
    else if (std::strcmp(scene, "actors") == 0) img = SceneActors();
    else if (std::strcmp(scene, "skins") == 0) img = SceneSkins();
    else if (std::strcmp(scene, "dark") == 0) img = SceneDark();
    else if (std::strcmp(scene, "challenge") == 0) img = SceneChallenge();
    else if (std::strcmp(scene, "artifact") == 0) img = SceneArtifact();
    else if (std::strcmp(scene, "floor") == 0) {
        if (npos < 3) {
            CloseWindow();
            return Usage();
        }
        img = SceneFloor((unsigned)std::strtoul(pos[0], nullptr, 10), std::atoi(pos[1]), std::atoi(pos[2]),
                         onPlayer, vault, atX, atY);
    } else {
        CloseWindow();
        return Usage();
    }
    bool ok = ExportImage(img, out);
    UnloadImage(img);
    CloseWindow();
    if (!ok) {
        std::fprintf(stderr, "floor_shot: could not write %s\n", out);
        return 1;
    }
    return 0;
}
