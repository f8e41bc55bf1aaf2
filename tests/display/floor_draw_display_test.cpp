// Floor and actor drawing in the real window: every tile character and every
// player state draws, and the pixels show the colours the game fixes.
// The window is opened once for the program by window_display_test.cpp.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdlib>

#include "core/clock.h"
#include "core/particles.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "game/game.h"
#include "secrets/artifacts.h"

namespace {

// Every character of the tile alphabet.
const char ALPHABET[] = " #.+$%AITOMlLDrhH^*CQGok0123456789bcdefg";

// Each test starts and ends from GameResetForTests, and the artifact room globals are cleared as
// well, so a ladder position set by one test (as the alphabet test does) never reaches the next.
class FloorDrawDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        artifactRoomPart = 0;
        artifactLadderX = artifactLadderY = -1;
    }
    void TearDown() override {
        GameResetForTests();
        artifactLadderX = artifactLadderY = -1;
    }

    // A w x h floor walled around, the player in the middle, a round being played.
    static void Room(int w, int h) {
        mw = w;
        mh = h;
        // Rows are MAP_W apart whatever the floor's width, so w and h must fit the map; for
        // Room(9, 9) the border is '#', the inside '.', and the player stands on (4, 4).
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                map[y * MAP_W + x] = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? '#' : '.';
        px = w / 2;
        py = h / 2;
        gs = GS_PLAY;
    }

    // Puts the camera's centre on tile (tx, ty) of the current window.
    static void LookAt(int tx, int ty) {
        // Adding half a tile aims at the tile's centre, and the offset of half the screen (integer
        // halves) puts that point at the middle of the window, so world pixels map to screen
        // pixels one to one at zoom 1.
        cam.target = {(float)tx * TILE + TILE / 2, (float)ty * TILE + TILE / 2};
        cam.offset = {(float)(GetScreenWidth() / 2), (float)(GetScreenHeight() / 2)};
        cam.rotation = 0.0f;
        cam.zoom = 1.0f;
    }

    // Draws the world layers as the frame loop does (no HUD or overlays on top)
    // and returns the screen.
    static Image DrawWorld(float t = 1.0f) {
        ClockBeginFrame(1.0f / 60.0f, t);
        // The frame is drawn twice so both buffers of the window hold the same picture before
        // LoadImageFromScreen reads it back, whichever buffer that is.
        for (int f = 0; f < 2; f++) {
            BeginDrawing();
            ClearBackground(pal_b);
            BeginMode2D(cam);
            DrawMap(t);
            DrawEnemies(t);
            DrawPlayer(t);
            DrawPars();
            // Darkness goes over the map, actors and particles but still inside the camera, and
            // only on a dark floor.
            if (roomKind == ROOM_DARK) DrawDarkness();
            EndMode2D();
            EndDrawing();
        }
        return LoadImageFromScreen();
    }

    // The whole game frame, as the frame loop draws it.
    static void DrawGameFrame(float t = 1.0f) {
        RawInputPoll();
        ClockBeginFrame(1.0f / 60.0f, t);
        GameFrameDraw(t);
    }

    // The screen pixel that shows world pixel (wx, wy).
    static Color WorldPixel(const Image& img, int wx, int wy) {
        // Maps the world point through the same camera the drawing used; the screen position is
        // truncated to a whole pixel.
        Vector2 s = GetWorldToScreen2D({(float)wx, (float)wy}, cam);
        return GetImageColor(img, (int)s.x, (int)s.y);
    }

    // Compares red, green and blue each within tol; alpha is not checked.
    static void ExpectColour(Color got, Color want, int tol, const char* what) {
        EXPECT_LE(std::abs(got.r - want.r), tol) << what << ": r " << (int)got.r << " vs " << (int)want.r;
        EXPECT_LE(std::abs(got.g - want.g), tol) << what << ": g " << (int)got.g << " vs " << (int)want.g;
        EXPECT_LE(std::abs(got.b - want.b), tol) << what << ": b " << (int)got.b << " vs " << (int)want.b;
    }
};

TEST_F(FloorDrawDisplayTest, EveryTileCharacterDrawsInEveryLaneWindow) {
    // Minus one drops the string's closing NUL; the floor is n + 4 wide so the alphabet row runs
    // from x = 2 to n + 1 with floor and wall beyond it.
    const int n = (int)sizeof ALPHABET - 1;
    Room(n + 4, 7);
    for (int i = 0; i < n; i++) MapSet(2 + i, 2, ALPHABET[i]);
    // A launcher set into the left wall with a lane across the whole inside of row 4, so the lane
    // drawing is exercised at every phase below.
    MapSet(0, 4, 'D');
    for (int x = 1; x < mw - 1; x++) MapSet(x, 4, 'r');
    // Index 7 of the alphabet is 'I' and index 4 is '$', so the item and coin records sit on those
    // tiles and draw with their content.
    itms[0] = ItemPickup{2 + 7, 2, true, IK_GLD};  // the 'I' of the alphabet row
    coins[0] = CoinSlot{2 + 4, 2, true};
    roomKind = ROOM_ARTIFACT;  // brings the ladder marker in as well
    artifactLadderX = 2 + 11;
    artifactLadderY = 2;
    LookAt(mw / 2, 3);
    // Each phase draws the world alone and then the whole game frame; coin rush is on only for the
    // phases past 2.0, so both coin looks are drawn. Only the screen width is checked: the test is
    // that every character draws at all.
    const float PHASES[] = {0.3f, 1.2f, 1.85f, 2.5f, 2.79f};
    for (float ph : PHASES) {
        trapPhase = ph;
        coinRush = ph > 2.0f;
        Image img = DrawWorld(ph);
        EXPECT_EQ(img.width, GetScreenWidth());
        UnloadImage(img);
        DrawGameFrame(ph);
    }
}

TEST_F(FloorDrawDisplayTest, WallsAndFloorShowTheirPaletteColours) {
    Room(9, 9);
    MapSet(3, 3, '#');
    LookAt(3, 3);
    Image img = DrawWorld();
    // Sampled across the wall tile at (3, 3): the middle is the face, 2 pixels in from the left
    // edge the highlight, 29 in the shadow; exactly on tile 2's left edge the background shows
    // through the gap.
    ExpectColour(WorldPixel(img, 3 * TILE + 16, 3 * TILE + 16), pal_w, 0, "wall face");
    ExpectColour(WorldPixel(img, 3 * TILE + 2, 3 * TILE + 16), pal_wh, 0, "wall highlight");
    ExpectColour(WorldPixel(img, 3 * TILE + 29, 3 * TILE + 16), pal_wd, 0, "wall shadow");
    ExpectColour(WorldPixel(img, 2 * TILE + 16, 3 * TILE + 16), pal_f, 0, "floor");
    ExpectColour(WorldPixel(img, 2 * TILE, 3 * TILE + 16), pal_b, 0, "gap between tiles");
    UnloadImage(img);
}

TEST_F(FloorDrawDisplayTest, ItemTileWithoutARecordDrawsFloorOnly) {
    Room(9, 9);
    // Only the 'I' at (5, 3) has a record, so the one at (2, 3) must look like plain floor.
    MapSet(2, 3, 'I');
    MapSet(5, 3, 'I');
    itms[0] = ItemPickup{5, 3, true, IK_SHD};
    LookAt(3, 3);
    Image img = DrawWorld();
    ExpectColour(WorldPixel(img, 2 * TILE + 16, 3 * TILE + 19), pal_f, 0, "item tile without record");
    ExpectColour(WorldPixel(img, 5 * TILE + 16, 3 * TILE + 20), IK_COL[IK_SHD], 0, "shield item");
    UnloadImage(img);
}

TEST_F(FloorDrawDisplayTest, LaneTilesAreQuietThenRedWhileFiring) {
    Room(12, 7);
    MapSet(0, 3, 'D');
    for (int x = 1; x < 11; x++) MapSet(x, 3, 'r');
    px = 5;
    py = 5;
    LookAt(5, 3);
    trapPhase = 0.3f;
    Image quiet = DrawWorld(0.3f);
    // Between the two grey arrow heads the lane is bare floor.
    ExpectColour(WorldPixel(quiet, 5 * TILE + 16, 3 * TILE + 16), pal_f, 0, "quiet lane");
    UnloadImage(quiet);
    // At phase 2.0 the lane fires: 5 pixels below the tile's top the red must rise more than 15
    // over the floor while green stays within 5 of it.
    trapPhase = 2.0f;
    Image fire = DrawWorld(2.0f);
    Color c = WorldPixel(fire, 5 * TILE + 16, 3 * TILE + 5);
    EXPECT_GT(c.r, pal_f.r + 15) << "a firing lane glows red";
    EXPECT_LT(c.g, pal_f.g + 5);
    UnloadImage(fire);
}

TEST_F(FloorDrawDisplayTest, DarkFloorHidesFarTilesAndShowsFarEnemiesEyes) {
    Room(31, 21);
    roomKind = ROOM_DARK;
    px = 15;
    py = 10;
    enes[0] = Enemy{22.0f, 10.0f, 0.0f, 0.8f, true};  // 7 tiles: red eyes
    enes[1] = Enemy{15.0f, 20.0f - 1.0f, 0.0f, 0.8f, true};  // 9 tiles: red eyes
    enes[2] = Enemy{5.0f, 10.0f, 0.0f, 0.8f, true};   // 10 tiles: lost in the dark
    LookAt(15, 10);
    Image img = DrawWorld();
    // Two tiles from the player the floor is fully lit; the tile at (9, 4) is 6 across and 6 down,
    // about 8.5 tiles away, and must be near black.
    ExpectColour(WorldPixel(img, 17 * TILE + 16, 10 * TILE + 16), pal_f, 0, "lit tile 2 away");
    Color far = WorldPixel(img, 9 * TILE + 16, 4 * TILE + 16);  // distance 8.5
    EXPECT_LE(far.r, 3);
    EXPECT_LE(far.g, 3);
    EXPECT_LE(far.b, 3);
    // 3 right and 3 down: distance 4.24, overlay alpha 116.
    Color mid = WorldPixel(img, 18 * TILE + 16, 13 * TILE + 16);
    // Each channel is the floor's scaled by (255 - 116) / 255, within 2; a channel of 100 gives
    // 100 * 139 / 255 = 54.
    ExpectColour(mid, {(unsigned char)(pal_f.r * (255 - 116) / 255), (unsigned char)(pal_f.g * (255 - 116) / 255),
                       (unsigned char)(pal_f.b * (255 - 116) / 255), 255},
                 2, "half-lit tile");
    Color eye = WorldPixel(img, 22 * TILE + 12, 10 * TILE + 14);
    EXPECT_GT(eye.r, 150) << "red eyes of the enemy 7 tiles away";
    EXPECT_LT(eye.g, 90);
    Color lost = WorldPixel(img, 5 * TILE + 12, 10 * TILE + 14);
    EXPECT_LT(lost.r, 40) << "no eyes 10 tiles away";
    UnloadImage(img);
}

TEST_F(FloorDrawDisplayTest, OrdinaryEnemyBodyIsTheEnemyColour) {
    Room(9, 9);
    px = 1;
    py = 1;
    enes[0] = Enemy{5.0f, 5.0f, 0.0f, 0.8f, true};
    LookAt(5, 5);
    Image img = DrawWorld();
    ExpectColour(WorldPixel(img, 5 * TILE + 22, 5 * TILE + 23), pal_ene, 0, "enemy body");
    UnloadImage(img);
    // With enemies turned off the same pixel must fall back to the floor colour.
    eneon = false;  // enemies off: nothing drawn
    img = DrawWorld();
    ExpectColour(WorldPixel(img, 5 * TILE + 22, 5 * TILE + 23), pal_f, 0, "enemies off");
    UnloadImage(img);
}

TEST_F(FloorDrawDisplayTest, EveryPlayerStateDraws) {
    enum { ST_PLAIN, ST_WALK, ST_SHIELD, ST_PERK, ST_SPEED, ST_GOLD, ST_FALLING, ST_DEAD, ST_DEAD_ON_HOLE, ST_STATE_COUNT };
    // Every state is drawn with photosensitivity off and then on, and each pass starts from a
    // reset so one state's flags do not leak into the next.
    for (int photo = 0; photo < 2; photo++) {
        for (int st = 0; st < ST_STATE_COUNT; st++) {
            GameResetForTests();
            photosensitivity = photo == 1;
            Room(9, 9);
            LookAt(px, py);
            const int cx = px * TILE + 16, cy = py * TILE + 16;
            switch (st) {
                case ST_WALK: pwlk = 2.0f; break;
                case ST_SHIELD: pshield = true; break;
                case ST_PERK: pshield_perk = true; break;
                case ST_SPEED: pspd = 2.0f; break;
                case ST_GOLD: pgold = 2.0f; break;
                // Falling is drawn over a hole, so a hole tile is put under the player.
                case ST_FALLING: pfall = 0.1f; MapSet(px, py, 'H'); break;
                case ST_DEAD: pdead = true; gs = GS_DEAD; sttime = 1.0f; break;
                case ST_DEAD_ON_HOLE: pdead = true; gs = GS_DEAD; sttime = 1.0f; MapSet(px, py, 'H'); break;
                default: break;
            }
            Image img = DrawWorld(1.3f);
            SCOPED_TRACE(testing::Message() << "state " << st << " photo " << photo);
            if (st == ST_PLAIN) ExpectColour(WorldPixel(img, cx, cy + 6), pal_pl, 0, "skin colour");
            if (st == ST_GOLD) {
                Color g = WorldPixel(img, cx + 11, cy + 3);
                EXPECT_GT(g.r, 200);
                EXPECT_GT(g.g, 150);
                EXPECT_LT(g.b, 120);
            }
            if (st == ST_DEAD) {
                // The dead body is drawn risen 14 pixels above the tile's centre, so the point 8
                // below the centre must show bare floor.
                ExpectColour(WorldPixel(img, cx, cy - 14 + 6), pal_pd, 0, "risen dead body");
                ExpectColour(WorldPixel(img, cx, cy + 8), pal_f, 0, "tile below the risen body");
            }
            if (st == ST_DEAD_ON_HOLE) {
                // On a hole the dead player is not drawn: 8 pixels above the centre stays dark.
                Color c = WorldPixel(img, cx, cy - 8);
                EXPECT_LT(c.r, 30) << "nothing drawn over the hole";
            }
            UnloadImage(img);
            // The whole game frame, HUD included, is drawn for every state as well, with no pixels
            // checked.
            DrawGameFrame(1.3f);
        }
    }
}

}  // namespace
