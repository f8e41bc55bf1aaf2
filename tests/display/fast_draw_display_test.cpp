// The fast world drawing against the direct one, pixel for pixel: chosen
// scenes (every floor kind at its largest, lanes warning and firing, lava
// risen, bosses attacking, particles, the edge of the light on a dark floor,
// the camera between pixels, shaking and zoomed) are drawn as whole game
// frames once through the fast path (tiles in view, tile atlas, culled
// actors) and once with directDrawing (every tile and actor with raylib's own
// calls, as the game always drew), and the two screens are compared.
//
// Tolerance. With the camera on whole pixels the two screens must be equal.
// With the camera between pixels (it glides between tiles and shakes) the
// atlas draws each tile picture at the same fraction of a pixel as the
// screen, but the screen's corners come out of the GPU's matrix arithmetic
// and the atlas's out of its own, a ten-thousandth of a pixel apart; the
// rasterizer snaps corners to 1/256 of a pixel, so now and then a corner
// lands on the next snap position and the one pixel centre lying just on a
// slanted edge changes sides. Such a pixel takes the colour of the shape on
// the other side of the edge. So between pixels a scene may differ in at most
// MAX_STRAY_PIXELS pixels (single pixels on shape edges, not areas), and in no
// pixel by a colour shift that is not such a swap: every other pixel is equal.
//
// Every frame is drawn over both buffers filled with a poison colour, so a
// pixel the fast path leaves unpainted (in play it would show the frame
// before) is caught. The game draws the world on whole pixels (see
// WorldDrawCamera); a gliding camera is checked at many fractions of a pixel
// and eight zooms, and that the world's translation stays on whole pixels.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "actors/boss.h"
#include "core/clock.h"
#include "core/particles.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/window.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "game/camera.h"
#include "game/game.h"
#include "game/round.h"

namespace {
int dumpCount = 0;

// A colour no floor, actor or HUD draws: what a frame leaves unpainted shows in it.
constexpr Color POISON = {255, 0, 255, 255};

// Stray pixels allowed in a scene seen between pixels (see the top of the file).
constexpr int MAX_STRAY_PIXELS = 40;

struct Diff {
    int pixels = 0;     // pixels differing in any channel
    int unexplained = 0;  // of those, pixels whose colour the other screen shows nowhere next to them
    int largestCluster = 0;  // most differing pixels touching each other (8 neighbours)
    int maxDelta = 0;   // largest channel difference
    int firstX = -1, firstY = -1;
};

class FastDrawDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
    }
    void TearDown() override { GameResetForTests(); }

    // The largest floor of a kind (round 41), being played.
    static void LargestFloor(int kind, int round = 41) {
        GameResetForTests();
        RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
        run_seed = 0x5EED1234u;
        roundn = round;
        normn = round - 5;
        forceRoom = kind;
        GenRound();
        gs = GS_PLAY;
    }

    // Plays n frames of a sixtieth of a second.
    static void Play(int n) {
        for (int i = 0; i < n && gs == GS_PLAY; i++) {
            ClockStep(1.0f / 60.0f);
            GameFrameUpdate();
        }
    }

    // Puts the camera's centre at world point (x, y), zoom z.
    static void LookAt(float x, float y, float z = 1.0f) {
        cam.target = {x, y};
        cam.offset = {(float)(GetScreenWidth() / 2), (float)(GetScreenHeight() / 2)};
        cam.rotation = 0.0f;
        cam.zoom = z;
    }

    // The whole game frame at time t, drawn twice (both buffers), read back.
    // Each buffer is first filled with a colour the game never draws, so a
    // pixel the frame leaves unpainted (it would show the frame before) shows.
    static Image Frame(float t, bool direct) {
        directDrawing = direct;
        ClockBeginFrame(1.0f / 60.0f, t);
        for (int f = 0; f < 2; f++) {
            rlClearColor(POISON.r, POISON.g, POISON.b, 255);
            rlClearScreenBuffers();
            GameFrameDraw(t);
        }
        directDrawing = false;
        return LoadImageFromScreen();
    }

    // Pixels of a screen in the poison colour.
    static int PoisonPixels(const Image& a) {
        const unsigned char* p = (const unsigned char*)a.data;
        int n = 0;
        for (int i = 0; i < a.width * a.height; i++)
            if (p[4 * i] == POISON.r && p[4 * i + 1] == POISON.g && p[4 * i + 2] == POISON.b) n++;
        return n;
    }

    // True when the colour of pixel (x, y) of a is within 2 of the colour of
    // one of the pixels of b around (x, y) (or the other way round).
    static bool ShownNextTo(const Image& a, const Image& b, int x, int y) {
        auto near = [](const Image& p, const Image& q, int x, int y) {
            const unsigned char* pp = (const unsigned char*)p.data + 4 * (y * p.width + x);
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= q.width || ny >= q.height) continue;
                    const unsigned char* qq = (const unsigned char*)q.data + 4 * (ny * q.width + nx);
                    if (std::abs(pp[0] - qq[0]) <= 2 && std::abs(pp[1] - qq[1]) <= 2 && std::abs(pp[2] - qq[2]) <= 2)
                        return true;
                }
            return false;
        };
        return near(a, b, x, y) && near(b, a, x, y);
    }

    // The size of the largest group of differing pixels that touch (8 neighbours).
    static int LargestCluster(const Image& a, const Image& b) {
        int w = a.width, h = a.height;
        const unsigned char* pa = (const unsigned char*)a.data;
        const unsigned char* pb = (const unsigned char*)b.data;
        std::vector<unsigned char> diff((size_t)w * h, 0);
        for (int i = 0; i < w * h; i++)
            diff[i] = pa[4 * i] != pb[4 * i] || pa[4 * i + 1] != pb[4 * i + 1] || pa[4 * i + 2] != pb[4 * i + 2];
        int largest = 0;
        std::vector<int> stack;
        for (int i = 0; i < w * h; i++) {
            if (diff[i] != 1) continue;
            int size = 0;
            stack.assign(1, i);
            diff[i] = 2;
            while (!stack.empty()) {
                int j = stack.back();
                stack.pop_back();
                size++;
                int x = j % w, y = j / w;
                for (int dy = -1; dy <= 1; dy++)
                    for (int dx = -1; dx <= 1; dx++) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || diff[ny * w + nx] != 1) continue;
                        diff[ny * w + nx] = 2;
                        stack.push_back(ny * w + nx);
                    }
            }
            if (size > largest) largest = size;
        }
        return largest;
    }

    // Channel differences of two screens of the same size (colour only).
    static Diff Compare(const Image& a, const Image& b) {
        Diff d;
        const unsigned char* pa = (const unsigned char*)a.data;
        const unsigned char* pb = (const unsigned char*)b.data;
        for (int i = 0; i < a.width * a.height; i++) {
            int m = 0;
            for (int ch = 0; ch < 3; ch++) {
                int v = std::abs(pa[4 * i + ch] - pb[4 * i + ch]);
                if (v > m) m = v;
            }
            if (m == 0) continue;
            if (!ShownNextTo(a, b, i % a.width, i / a.width)) d.unexplained++;
            if (d.pixels == 0) {
                d.firstX = i % a.width;
                d.firstY = i / a.width;
            }
            d.pixels++;
            if (m > d.maxDelta) d.maxDelta = m;
        }
        d.largestCluster = LargestCluster(a, b);
        return d;
    }

    // Draws the scene both ways at time t and checks the screens agree: equal
    // on whole pixels, at most MAX_STRAY_PIXELS stray pixels between them.
    // Returns what the fast frame did.
    static WorldDrawStats ExpectSameFrame(const std::string& scene, float t) {
        Image fast = Frame(t, false);
        WorldDrawStats s = LastWorldDrawStats();
        Image direct = Frame(t, true);
        if (fast.width != direct.width || fast.height != direct.height) {
            ADD_FAILURE() << scene << ": the two screens differ in size";
            UnloadImage(fast);
            UnloadImage(direct);
            return s;
        }
        Diff d = Compare(fast, direct);
        EXPECT_EQ(PoisonPixels(fast), 0) << scene << ": the fast frame left pixels unpainted";
        Matrix m = GetCameraMatrix2D(cam);
        bool whole = m.m12 == (float)(int)m.m12 && m.m13 == (float)(int)m.m13;
        std::printf("[ scene  ] %-34s tiles %4d atlas %4d (plain %4d) direct %3d darkened %4d: %d px differ (max %d), %d unexplained, cluster %d\n",
                    scene.c_str(), s.tilesInView, s.atlasTiles, s.plainTiles, s.directTiles, s.darkenedTiles, d.pixels,
                    d.maxDelta, d.unexplained, d.largestCluster);
        // FAST_DRAW_DUMP=<folder> keeps both screens of every scene that differs.
        if (getenv("FAST_DRAW_DUMP") && d.pixels > 0) {
            std::string base = std::string(getenv("FAST_DRAW_DUMP")) + "/" + std::to_string(dumpCount++);
            ExportImage(fast, (base + "_fast.png").c_str());
            ExportImage(direct, (base + "_direct.png").c_str());
        }
        if (whole) {
            EXPECT_EQ(d.pixels, 0) << scene << ": first at " << d.firstX << "," << d.firstY << " max "
                                   << d.maxDelta;
        } else {
            EXPECT_LE(d.pixels, MAX_STRAY_PIXELS) << scene << ": first at " << d.firstX << "," << d.firstY;
            EXPECT_EQ(d.unexplained, 0) << scene << ": a pixel whose colour is no neighbour's in the other screen";
            EXPECT_LE(d.largestCluster, 1) << scene << ": differing pixels touch (an area, not an edge pixel)";
        }
        UnloadImage(fast);
        UnloadImage(direct);
        return s;
    }
};

// A fraction of a pixel that no tile edge meets.
constexpr float FX = 0.37f, FY = 0.61f;

TEST_F(FastDrawDisplayTest, EveryFloorKindAtItsLargest) {
    const int KINDS[] = {ROOM_NORMAL, ROOM_DARK, ROOM_LAVA, ROOM_TRAP, ROOM_COIN_RUSH, ROOM_ARTIFACT};
    // The plain floor both ways: from the frame's clear and its seams (the
    // browser's way) and copied from the atlas (the desktop's).
    for (bool flat : {true, false}) {
        for (int kind : KINDS) {
            LargestFloor(kind);
            SetPlainFloorFlat(flat);
            Play(20);
            std::string name = "kind " + std::to_string(kind) + (flat ? " flat" : " copied");
            LookAt(WX(px), WY(py));
            WorldDrawStats s = ExpectSameFrame(name + " on the player", 3.25f);
            EXPECT_EQ(s.plainTiles > 0, flat) << name << ": plain tiles from the clear: " << s.plainTiles;
            LookAt(WX(px) + 5 * TILE + FX, WY(py) - 3 * TILE + FY);
            ExpectSameFrame(name + " between pixels", 7.5f);
        }
    }
}

// The plain floor from the frame's clear under a shaking, zoomed and gliding
// camera: its seams fall on exactly the pixels the tiles' own rims cover.
TEST_F(FastDrawDisplayTest, PlainFloorFromTheClearUnderAMovingCamera) {
    LargestFloor(ROOM_COIN_RUSH);
    SetPlainFloorFlat(true);
    Play(5);
    LookAt(WX(px), WY(py));
    cam.offset.x += 3.4f;
    cam.offset.y -= 2.7f;
    ExpectSameFrame("flat, mid-shake", 1.5f);
    const float ZOOMS[] = {0.5f, 0.625f, 0.75f, 0.92f, 1.25f, 1.5f, 2.0f, 3.0f};
    float x = WX(px) - 4.3f * TILE, y = WY(py) + 1.1f * TILE;
    for (float z : ZOOMS) {
        x += 3.0f + 0.37f / z;
        y -= 2.0f + 0.61f / z;
        LookAt(x, y, z);
        ExpectSameFrame("flat, zoom " + std::to_string(z), 2.0f);
    }
}

// The grid of the tiles' rims runs along whole lines of the view: where the
// view reaches past the floor's edges (each corner, on whole pixels and
// between them, near and zoomed out so that the whole floor shows) it must
// stop at the floor and leave the background as the tiles would.
TEST_F(FastDrawDisplayTest, RimGridAtTheEdgesOfTheFloor) {
    LargestFloor(ROOM_NORMAL);
    SetPlainFloorFlat(true);
    Play(5);
    struct Case {
        float u, v;   // the camera's centre as a fraction of the floor's size
        float dx, dy; // and a fraction of a pixel off it
        float zoom;
    } const CASES[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 1.0f},  {1.0f, 0.0f, FX, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, FY, 1.0f},
        {1.0f, 1.0f, FX, FY, 1.0f},      {0.5f, 0.5f, FX, FY, 0.5f},   {0.0f, 1.0f, 0.0f, 0.0f, 0.625f},
        {1.0f, 0.0f, FX, FY, 1.5f},
    };
    for (const Case& c : CASES) {
        std::string name = "edge at " + std::to_string(c.u) + ", " + std::to_string(c.v) + " zoom " + std::to_string(c.zoom);
        LookAt(c.u * mw * TILE + c.dx, c.v * mh * TILE + c.dy, c.zoom);
        WorldDrawStats s = ExpectSameFrame(name, 2.5f);
        EXPECT_GT(s.plainTiles, 0) << name;
    }
}

TEST_F(FastDrawDisplayTest, LanesInEveryWindowOfTheirCycle) {
    LargestFloor(ROOM_TRAP);
    int lx = -1, ly = -1;
    for (int y = 0; y < mh && lx < 0; y++)
        for (int x = 0; x < mw; x++)
            if (MapAt(x, y) == 'D') {
                lx = x;
                ly = y;
                break;
            }
    ASSERT_GE(lx, 0) << "the trap floor has a launcher";
    const float PHASES[] = {0.3f, 1.2f, 1.79f, 1.85f, 2.3f, 2.75f};
    for (float ph : PHASES) {
        trapPhase = ph;
        LookAt(WX(lx) + 8 * TILE, WY(ly));
        ExpectSameFrame("lanes at phase " + std::to_string(ph), 4.0f + ph);
        LookAt(WX(lx) + 8 * TILE + FX, WY(ly) + FY);
        ExpectSameFrame("lanes between pixels at " + std::to_string(ph), 4.0f + ph);
    }
    photosensitivity = true;
    trapPhase = 1.3f;
    ExpectSameFrame("lanes warning, photosensitive", 5.0f);
}

TEST_F(FastDrawDisplayTest, LavaRisen) {
    LargestFloor(ROOM_LAVA);
    pshield = true;
    Play(600);
    LookAt(WX(px), WY(py));
    ExpectSameFrame("lava after ten seconds", 11.0f);
    LookAt(WX(px) + FX, WY(py) + FY);
    ExpectSameFrame("lava between pixels", 11.3f);
}

TEST_F(FastDrawDisplayTest, BossesAttacking) {
    const int STATES[] = {BOSS_WINDUP, BOSS_DASH, BOSS_FIRE_WINDUP, BOSS_FIRE, BOSS_RECOVER};
    for (int a = 0; a < 5; a++) {
        LargestFloor(-1, 10 * (a + 1));
        ASSERT_EQ(roomKind, ROOM_BOSS);
        px = 20;
        py = 14;
        AimBossAtPlayer();
        for (int st : STATES) {
            boss.state = st;
            boss.stateT = 0.5f;
            boss.dashSteps = 2;
            boss.hurtT = st == BOSS_DASH ? 0.5f : 0.0f;
            LookAt(mw * 16.0f + FX, mh * 16.0f + FY);
            ExpectSameFrame("boss " + std::to_string(a) + " state " + std::to_string(st), 9.1f + st);
        }
    }
}

TEST_F(FastDrawDisplayTest, ParticlesAcrossTiles) {
    LargestFloor(ROOM_NORMAL);
    for (int i = 0; i < 8; i++) Burst(WX(px) + 9.0f * i, WY(py) - 5.0f * i, RED, 40, 3.0f);
    for (int i = 0; i < 12; i++) UpdPars(1.0f / 60.0f);
    LookAt(WX(px), WY(py));
    ExpectSameFrame("particles", 2.0f);
    LookAt(WX(px) + FX, WY(py) + FY);
    ExpectSameFrame("particles between pixels", 2.0f);
}

TEST_F(FastDrawDisplayTest, EdgesOfTheLightOnADarkFloor) {
    LargestFloor(ROOM_DARK);
    Burst(WX(px) + 40.0f, WY(py), YELLOW, 30, 2.0f);
    for (int i = 0; i < 6; i++) UpdPars(1.0f / 60.0f);
    const float OFFSETS[][2] = {{0, 0}, {3.5f, 2.25f}, {-9.1f, 4.4f}, {12.0f, -7.0f}};
    for (const auto& o : OFFSETS) {
        LookAt(WX(px) + o[0] * TILE, WY(py) + o[1] * TILE);
        ExpectSameFrame("dark, light off centre", 6.0f);
    }
    px = 1;
    py = 1;
    LookAt(WX(px) + FX, WY(py) + FY);
    ExpectSameFrame("dark, light in a corner", 6.5f);
}

TEST_F(FastDrawDisplayTest, CameraShakingAndZoomed) {
    LargestFloor(ROOM_NORMAL);
    LookAt(WX(px), WY(py));
    cam.offset.x += 3.4f;
    cam.offset.y -= 2.7f;
    ExpectSameFrame("mid-shake", 1.5f);
    const float ZOOMS[] = {2.0f, 0.5f, 0.92f, 1.5f};
    for (float z : ZOOMS) {
        LookAt(WX(px) + FX, WY(py) + FY, z);
        ExpectSameFrame("zoom " + std::to_string(z), 1.5f);
    }
}

// The camera gliding as in play (the follow eases it by fractions of a pixel
// every frame) at the zooms the window sizes give (16 to 96 pixels a tile) and
// a few others: every frame between pixels, on halves and on the fractions
// the easing leaves, over coins, walls and the floor's edge. No pixel is left
// unpainted and the frame matches the direct drawing.
TEST_F(FastDrawDisplayTest, GlidingCameraAtManyOffsetsAndZooms) {
    LargestFloor(ROOM_COIN_RUSH);
    Play(5);
    const float ZOOMS[] = {0.5f, 0.625f, 1.0f, 1.5f, 2.0f, 3.0f, 0.75f, 1.25f};
    const float STEPS[][2] = {{0.5f, 0.5f},     {0.25f, 0.75f},   {0.125f, 0.375f}, {0.37f, 0.61f},
                              {0.999f, 0.001f}, {0.3333f, 0.6667f}, {0.0625f, 0.9375f}, {0.71f, 0.29f}};
    for (float z : ZOOMS) {
        float x = WX(px) - 7.3f * TILE, y = WY(py) + 2.1f * TILE;
        int frame = 0;
        for (const auto& st : STEPS) {
            // A glide of a few whole world pixels plus a fraction of a screen pixel.
            x += 3.0f + st[0] / z;
            y -= 2.0f + st[1] / z;
            LookAt(x, y, z);
            // Between pixels, a tile's edge would cut pixels in two, and a
            // multisampled window blends such a pixel with the atlas texels
            // beyond the picture: the world is drawn on whole pixels.
            Matrix m = GetCameraMatrix2D(WorldDrawCamera(cam));
            EXPECT_LE(std::fabs(m.m12 - std::round(m.m12)), 1.0f / 64.0f) << "zoom " << z << " frame " << frame;
            EXPECT_LE(std::fabs(m.m13 - std::round(m.m13)), 1.0f / 64.0f) << "zoom " << z << " frame " << frame;
            char name[64];
            std::snprintf(name, sizeof name, "glide zoom %.3f frame %d", z, frame++);
            ExpectSameFrame(name, 2.0f + 0.05f * (float)frame);
        }
    }
}

// A window too small to hold one tile picture: the frame is drawn directly and
// no picture is kept half made for the frames after it.
TEST_F(FastDrawDisplayTest, AWindowTooSmallForAPictureIsDrawnDirectly) {
    int w = GetScreenWidth(), h = GetScreenHeight();
    LargestFloor(ROOM_NORMAL);
    SetWindowSize(120, 30);
    for (int i = 0; i < 30 && GetRenderHeight() != 30; i++) GameFrameDraw(1.0f);
    if (GetRenderHeight() != 30) {
        SetWindowSize(w, h);
        GTEST_SKIP() << "the X server did not resize the window";
    }
    ResetWorldDrawing();  // no picture from the frames above
    LookAt(WX(px), WY(py));
    ExpectSameFrame("window 120 x 30", 2.0f);
    EXPECT_EQ(LastWorldDrawStats().tilesInView, 0) << "nothing was prepared";
    SetWindowSize(w, h);
    for (int i = 0; i < 30 && GetRenderHeight() != h; i++) GameFrameDraw(1.0f);
    ASSERT_EQ(GetRenderHeight(), h);
    LookAt(WX(px), WY(py));
    ExpectSameFrame("back at full size", 2.0f);
}

}  // namespace
