// The fast menu drawing against the direct one, pixel for pixel: the home
// menu (still, hovered, focused, the gate opening) and every page, tab and
// state of the tutorial book, the pause menu and the overlays, at 1280 x 720
// and 1920 x 1080, are drawn as whole game frames once through the fast path
// (the kept gate picture with its live columns, the background grid as one
// texture, nothing drawn that is covered) and once with directDrawing (every
// shape every frame, as the menu always drew), and the two screens compared.
//
// Tolerance: the world's rule for a camera on whole pixels. The menu is drawn
// on whole pixels only, so the two screens must be equal, every pixel.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/shapes.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "game/game.h"
#include "game/round.h"
#include "support/temp_dir.h"
#include "ui/menu.h"
#include "ui/menu_layers.h"
#include "ui/shop_page.h"
#include "ui/stats_page.h"
#include "ui/tutorial.h"

namespace {

int dumpCount = 0;
int fastPasses = 0;  // backdrop passes in the last fast frame pair

class MenuFastDrawDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ASSERT_TRUE(dir.EnterGameTree());
        GameResetForTests();
        Idle();
    }
    void TearDown() override {
        directDrawing = false;
        GameResetForTests();
    }

    // Input with the mouse at (x, y) and nothing pressed.
    static void Idle(float x = 0.0f, float y = 0.0f) {
        RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
        f.mouse = {x, y};
        RawInputSet(f);
    }

    // Puts the window at a size; false when the X server does not follow.
    static bool Size(int w, int h) {
        if (GetScreenWidth() != w || GetScreenHeight() != h) SetWindowSize(w, h);
        for (int i = 0; i < 60 && (GetScreenWidth() != w || GetScreenHeight() != h || GetRenderWidth() != w || GetRenderHeight() != h); i++) {
            BeginDrawing();
            ClearBackground(BLACK);
            EndDrawing();
        }
        return GetScreenWidth() == w && GetScreenHeight() == h;
    }

    // Plays n update frames of a sixtieth of a second.
    static void Settle(int n = 3) {
        for (int i = 0; i < n; i++) {
            ClockStep(1.0f / 60.0f);
            GameFrameUpdate();
        }
    }

    // The whole game frame at time t, drawn twice (both buffers), read back;
    // fastPasses counts the backdrop passes the fast frames drew.
    static Image Frame(float t, bool direct) {
        int before = MenuBackdropPasses();
        directDrawing = direct;
        ClockBeginFrame(1.0f / 60.0f, t);
        for (int f = 0; f < 2; f++) GameFrameDraw(t);
        directDrawing = false;
        if (!direct) fastPasses = MenuBackdropPasses() - before;
        return LoadImageFromScreen();
    }

    // Draws the screen both ways at time t and checks every pixel is equal.
    static void ExpectSameFrame(const std::string& scene, float t) {
        Image fast = Frame(t, false);
        Image direct = Frame(t, true);
        ASSERT_EQ(fast.width, direct.width);
        ASSERT_EQ(fast.height, direct.height);
        const unsigned char* a = (const unsigned char*)fast.data;
        const unsigned char* b = (const unsigned char*)direct.data;
        int pixels = 0, maxDelta = 0, firstX = -1, firstY = -1;
        for (int i = 0; i < fast.width * fast.height; i++) {
            int m = 0;
            for (int ch = 0; ch < 3; ch++) m = std::max(m, std::abs(a[4 * i + ch] - b[4 * i + ch]));
            if (m == 0) continue;
            if (pixels++ == 0) {
                firstX = i % fast.width;
                firstY = i / fast.width;
            }
            maxDelta = std::max(maxDelta, m);
        }
        std::printf("[ screen ] %-40s %dx%d: %d px differ (max %d)\n", scene.c_str(), fast.width, fast.height, pixels,
                    maxDelta);
        // MENU_DRAW_DUMP=<folder> keeps both screens of every screen that differs.
        if (getenv("MENU_DRAW_DUMP") && pixels > 0) {
            std::string base = std::string(getenv("MENU_DRAW_DUMP")) + "/" + std::to_string(dumpCount++);
            ExportImage(fast, (base + "_fast.png").c_str());
            ExportImage(direct, (base + "_direct.png").c_str());
        }
        EXPECT_EQ(pixels, 0) << scene << " at " << fast.width << "x" << fast.height << ": first at " << firstX << ","
                             << firstY << " max " << maxDelta;
        UnloadImage(fast);
        UnloadImage(direct);
    }

    // A menu page open, as a click on its home target leaves it.
    static void OpenPage(int page) {
        GameResetForTests();
        Idle();
        gs = GS_MENU;
        menuSub = page;
        MenuPageOpened(page);
        Settle();
    }

    // The largest normal floor with the game in a state over it.
    static void OverPlay(int state) {
        GameResetForTests();
        Idle();
        run_seed = 0x5EED1234u;
        roundn = 41;
        normn = 36;
        forceRoom = ROOM_NORMAL;
        GenRound();
        gs = GS_PLAY;
        Settle(10);
        gs = state;
    }

    // Every screen at the current window size.
    void EveryScreen() {
        std::string size = std::to_string(GetScreenWidth()) + "x" + std::to_string(GetScreenHeight());
        SCOPED_TRACE(size);
        // The home menu: still at several times, then hovered and focused.
        GameResetForTests();
        Idle();
        gs = GS_MENU;
        const float TIMES[] = {0.5f, 3.7f, 11.2f, 40.25f};
        for (float t : TIMES) {
            ExpectSameFrame("home at " + std::to_string(t), t);
            EXPECT_EQ(fastPasses, 2) << "the home menu is drawn through the backdrop pass";
        }
        MainMenuRects r;
        GetMainMenuRects(&r);
        const int TARGETS[] = {MT_PLAY, MT_SHOP, MT_CHALLENGES, MT_SETTINGS};
        for (int target : TARGETS) {
            Idle(r.r[target].x + r.r[target].width / 2, r.r[target].y + r.r[target].height / 2);
            ExpectSameFrame("home, mouse on target " + std::to_string(target), 2.5f);
        }
        Idle();
        menuNavOn = true;
        menuNavFocus = MT_PLAY;
        ExpectSameFrame("home, the gate focused", 3.0f);
        menuNavOn = false;
        // The gate opening: shaking, leaves apart, the rush.
        const float OPENING[] = {0.05f, 0.3f, 0.7f, 1.0f};
        for (float e : OPENING) {
            menuEnter = e;
            ExpectSameFrame("home, gate opening at " + std::to_string(e), 5.0f);
        }
        menuEnter = -1.0f;
        ExpectSameFrame("home, still again", 6.0f);

        // Every page and tab.
        const struct {
            const char* name;
            int page;
        } PAGES[] = {{"soundtrack", PAGE_SOUNDTRACK}, {"achievements", PAGE_ACHIEVEMENTS}, {"stats", PAGE_STATS},
                     {"updates", PAGE_UPDATES},       {"challenges", PAGE_CHALLENGES},       {"settings", PAGE_SETTINGS},
                     {"tutorial cover", PAGE_TUTORIAL}};
        for (const auto& p : PAGES) {
            OpenPage(p.page);
            ExpectSameFrame(p.name, 1.75f);
            EXPECT_EQ(fastPasses, 2) << p.name << " is drawn through the backdrop pass";
        }
        for (int tab = 0; tab < SHOP_TAB_COUNT; tab++) {
            OpenPage(PAGE_SHOP);
            shopTab = tab;
            ExpectSameFrame("shop tab " + std::to_string(tab), 2.25f);
        }
        OpenPage(PAGE_STATS);
        static StatsRow rows[STATS_ROW_COUNT];
        int n = BuildStatsRows(rows, STATS_ROW_COUNT);
        statScroll = StatsMaxScroll(GetStatsPageLayout(GetScreenWidth(), GetScreenHeight()), rows, n);
        ExpectSameFrame("artifacts", 4.5f);
        OpenPage(PAGE_TUTORIAL);
        TutorialBookOpen();
        for (int i = 0; i < 60; i++) TutorialBookAnimate(1.0f / 60.0f);
        ExpectSameFrame("tutorial book open", 3.5f);
        tutContentsOpen = true;
        for (int i = 0; i < 60; i++) TutorialBookAnimate(1.0f / 60.0f);
        ExpectSameFrame("tutorial contents", 3.75f);

        // Over a floor: the pause menu and the overlays.
        const struct {
            const char* name;
            int state;
        } OVER[] = {{"pause", GS_PAUSE}, {"overlay dead", GS_DEAD}, {"overlay cleared", GS_CLEARED}};
        for (const auto& o : OVER) {
            OverPlay(o.state);
            ExpectSameFrame(o.name, 8.0f);
        }
    }

    TempDir dir;
};

// The window's top `rows` rows of pixels (bottom up) after what is drawn so far this frame.
std::vector<unsigned char> ReadWindowTop(int rows) {
    rlDrawRenderBatchActive();
    std::vector<unsigned char> px((size_t)GetScreenWidth() * rows * 4);
    ReadBackBufferRect(0, GetScreenHeight() - rows, GetScreenWidth(), rows, px.data());
    return px;
}

// The backdrop pass blends in the shader with the renderer's own 8-bit
// arithmetic: a colour of every alpha over grid squares of every channel
// value, once blended by the renderer and once computed by the pass, must
// leave the same pixels. The first 256 squares (the top seven rows of squares)
// hold every value of red, and more of green and blue.
TEST_F(MenuFastDrawDisplayTest, BackdropBlendsAsTheRendererDoes) {
    ASSERT_TRUE(Size(1280, 720));
    if (!MenuBackdropAvailable()) GTEST_SKIP() << "the renderer has no backdrop shader";
    int w = GetScreenWidth(), h = GetScreenHeight(), cols = w / 32 + 1, rows = h / 32 + 1;
    ASSERT_TRUE(MenuGridBegin(cols, rows));
    for (int i = 0; i < cols * rows; i++)
        MenuGridSet(i % cols, i / cols,
                    {(unsigned char)(i % 256), (unsigned char)((i * 7 + 3) % 256), (unsigned char)((i * 13 + 5) % 256),
                     255});
    const int TOP = 7 * 32;
    // A vignette that darkens nothing, kept under a key of the test's own (the
    // menu keeps its real one again when it next draws).
    const unsigned NO_VIGNETTE = 0xCA1Bu;
    ASSERT_TRUE(MenuBackdropKeep(MENU_BACKDROP_VIGNETTE, NO_VIGNETTE, std::vector<unsigned char>((size_t)w * h * 4, 0), w));
    int mismatched = 0, firstA = -1;
    for (int a = 0; a < 256; a++) {
        for (int k = 0; k < 2; k++) {
            Color src = {(unsigned char)((a * 37 + 11 + 128 * k) % 256), (unsigned char)((a * 101 + 7 + 64 * k) % 256),
                         (unsigned char)((a * 53 + 200 * k) % 256), (unsigned char)a};
            BeginDrawing();
            MenuGridDraw(32);
            for (int col = 0; col < cols; col++) DrawRectangle(col * 32 + 31, 0, 1, h, {7, 5, 12, 255});
            for (int row = 0; row < rows; row++) DrawRectangle(0, row * 32 + 31, w, 1, {7, 5, 12, 255});
            DrawRectangle(0, 0, w, h, src);
            std::vector<unsigned char> blended = ReadWindowTop(TOP);
            MenuBackdropInput in;
            in.grid = MenuGridUpload();
            in.cols = cols;
            in.rows = rows;
            in.vignetteKey = NO_VIGNETTE;
            in.panel = {0, 0, (float)w, (float)h};
            in.panelZone = in.panel;  // with corner squares of no size
            in.panelColour = src;
            ASSERT_TRUE(MenuBackdropBegin(in));
            DrawRectangle(0, 0, w, h, {0, 0, 0, 0});
            MenuBackdropEnd();
            std::vector<unsigned char> computed = ReadWindowTop(TOP);
            EndDrawing();
            for (size_t i = 0; i < blended.size(); i++) {
                if (i % 4 == 3 || blended[i] == computed[i]) continue;
                if (mismatched++ == 0) firstA = a;
            }
        }
    }
    EXPECT_EQ(mismatched, 0) << "first at alpha " << firstA;
}

// Frames one after another as a player sees them: the fast path carries its
// grid textures (three in turn) and kept pictures from frame to frame while
// the squares breathe, the rings move and the page animates; every few frames
// the screen must still equal the direct one at the same moment.
TEST_F(MenuFastDrawDisplayTest, ConsecutiveFramesMatchTheDirectOnes) {
    ASSERT_TRUE(Size(1280, 720));
    const struct {
        const char* name;
        std::function<void()> open;
    } SCREENS[] = {
        {"home", [] {
             GameResetForTests();
             Idle();
             gs = GS_MENU;
         }},
        {"shop skins", [] {
             OpenPage(PAGE_SHOP);
             shopTab = SHOP_TAB_SKINS;
         }},
        {"settings", [] { OpenPage(PAGE_SETTINGS); }},
        {"tutorial contents", [] {
             OpenPage(PAGE_TUTORIAL);
             TutorialBookOpen();
             tutContentsOpen = true;
         }},
    };
    for (const auto& sc : SCREENS) {
        sc.open();
        ClockBeginFrame(1.0f / 60.0f, 20.0);
        for (int k = 1; k <= 24; k++) {
            ClockStep(1.0f / 60.0f);
            GameFrameUpdate();
            float t = (float)ClockNow();
            if (k % 6 == 0) {
                ExpectSameFrame(std::string(sc.name) + ", frame " + std::to_string(k), t);
            } else {
                GameFrameDraw(t);
            }
        }
    }
}

TEST_F(MenuFastDrawDisplayTest, EveryScreenAt1280x720) {
    ASSERT_TRUE(Size(1280, 720));
    EveryScreen();
}

// The kept pictures are drawn again for the new size, and for the old one on the way back.
TEST_F(MenuFastDrawDisplayTest, EveryScreenAt1920x1080AndBack) {
    int w = GetScreenWidth(), h = GetScreenHeight();
    if (!Size(1920, 1080)) {
        Size(w, h);
        GTEST_SKIP() << "the X server did not resize the window";
    }
    EveryScreen();
    ASSERT_TRUE(Size(w, h));
    GameResetForTests();
    Idle();
    gs = GS_MENU;
    ExpectSameFrame("home back at the first size", 1.0f);
}

}  // namespace
