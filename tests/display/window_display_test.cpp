// Window placement, the icon and frame drawing in a real window (Xvfb in CI).
#include <gtest/gtest.h>
#include <raylib.h>

#include "core/clock.h"
#include "core/icon.h"
#include "core/raw_input.h"
#include "core/window.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"

namespace {

// One hidden window for the whole program: raylib holds a single window.
class WindowEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        SetTraceLogLevel(LOG_WARNING);
        SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_HIDDEN);
        InitWindow(800, 600, "Umbrafell tests");
    }
    void TearDown() override {
        if (IsWindowReady()) CloseWindow();
    }
};

const ::testing::Environment* const windowEnv =
    ::testing::AddGlobalTestEnvironment(new WindowEnvironment);

class WindowDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
    }
    void TearDown() override { GameResetForTests(); }

    // Lets the X server settle a window move or resize.
    static void Pump(int frames = 4) {
        for (int i = 0; i < frames; i++) {
            BeginDrawing();
            ClearBackground(BLACK);
            EndDrawing();
        }
    }
};

TEST_F(WindowDisplayTest, TinySavedWindowOpensAtTheMinimumSize) {
    SetPersistedWindowState(false, 20, 20, 100, 50);
    ApplyPersistedWindowState();
    Pump();
    EXPECT_EQ(GetScreenWidth(), 640);
    EXPECT_EQ(GetScreenHeight(), 360);
}

TEST_F(WindowDisplayTest, WindowOnADisconnectedMonitorComesBackCentred) {
    int mon = GetCurrentMonitor();
    int mw0 = GetMonitorWidth(mon), mh0 = GetMonitorHeight(mon);
    ASSERT_GT(mw0, 0);
    SetPersistedWindowState(false, 20000, 15000, 800, 450);
    ApplyPersistedWindowState();
    Pump();
    EXPECT_EQ(persist_x, (mw0 - 800) / 2);
    EXPECT_EQ(persist_y, (mh0 - 450) / 2);
    EXPECT_EQ(persist_w, 800);
    EXPECT_EQ(persist_h, 450);
    EXPECT_EQ(GetScreenWidth(), 800);
}

TEST_F(WindowDisplayTest, FirstStartTakesMostOfTheMonitor) {
    int mon = GetCurrentMonitor();
    ApplyPersistedWindowState();  // nothing persisted yet
    EXPECT_TRUE(persist_pos_valid);
    int w = (int)(GetMonitorWidth(mon) * 0.94), h = (int)(GetMonitorHeight(mon) * 0.90);
    ClampWindowSize(&w, &h);
    EXPECT_EQ(persist_w, w);
    EXPECT_EQ(persist_h, h);
}

TEST_F(WindowDisplayTest, IconPictureIsOpaqueAndSquare) {
    Image icon = GenGameIconImage(64);
    EXPECT_EQ(icon.width, 64);
    EXPECT_EQ(icon.height, 64);
    EXPECT_EQ(icon.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    Color corner = GetImageColor(icon, 0, 0);
    EXPECT_EQ(corner.a, 255);
    UnloadImage(icon);
    SetWindowsTaskbarIcon(GetWindowHandle());  // sets our picture; must not fail
    SetWindowsTaskbarIcon(nullptr);            // no window handle: skipped
}

TEST_F(WindowDisplayTest, FramesDrawInEveryState) {
    const int states[] = {GS_MENU, GS_PLAY, GS_PAUSE, GS_DEAD, GS_CLEARED};
    for (int s : states) {
        gs = s;
        RawInputPoll();
        ClockStep(1.0f / 60.0f);
        GameFrameDraw(1.0f);
        Image shot = LoadImageFromScreen();
        EXPECT_EQ(shot.width, GetScreenWidth());
        // The background colour fills the bottom-left corner; the death and
        // cleared overlays dim it with (0, 0, 0, 175); the home menu paints
        // its own backdrop over it.
        if (s != GS_MENU) {
            Color c = GetImageColor(shot, 2, GetScreenHeight() - 3);
            bool dimmed = s == GS_DEAD || s == GS_CLEARED;
            EXPECT_NEAR(c.r, dimmed ? pal_b.r * 80 / 255 : pal_b.r, 1) << "state " << s;
            EXPECT_NEAR(c.g, dimmed ? pal_b.g * 80 / 255 : pal_b.g, 1) << "state " << s;
            EXPECT_NEAR(c.b, dimmed ? pal_b.b * 80 / 255 : pal_b.b, 1) << "state " << s;
        }
        UnloadImage(shot);
    }
}

}  // namespace
