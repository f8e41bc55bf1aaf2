// Window sizing and placement rules, and screen shake.
#include "core/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"

namespace {

// Resets shared game state both before and after each test, so globals such as persist_fs,
// screen_shake and shake_time never carry over between tests.
class WindowRulesTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }
};

// Each axis is clamped on its own to the range 640..7680 and 360..4320. For example, 639 by 4321
// becomes 640 by 4320, and negative or zero sizes become the minimum.
TEST_F(WindowRulesTest, ClampWindowSize) {
    struct Case {
        int w, h, ew, eh;
    } cases[] = {
        {100, 50, 640, 360},     {1280, 720, 1280, 720}, {9000, 5000, 7680, 4320},
        {640, 360, 640, 360},    {639, 4321, 640, 4320}, {-5, 0, 640, 360},
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        ClampWindowSize(&w, &h);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
    }
    int w = 5;
    // A null pointer for either side is accepted, and the other value is left untouched.
    ClampWindowSize(&w, nullptr);
    ClampWindowSize(nullptr, &w);
    EXPECT_EQ(w, 5);
}

TEST_F(WindowRulesTest, PersistedStateIsClamped) {
    // The stored size is clamped like ClampWindowSize (100x50 becomes 640x360), while the position
    // is kept as given.
    SetPersistedWindowState(false, 10, 20, 100, 50);
    bool fs = true;
    int x, y, w, h;
    GetPersistedWindowState(&fs, &x, &y, &w, &h);
    EXPECT_FALSE(fs);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    GetPersistedWindowState(nullptr, nullptr, nullptr, nullptr, nullptr);  // all optional
}

// An in-range index picks that monitor, an out-of-range index falls back to the first, and an
// empty list gives a 1280x720 default. A monitor whose size is not positive keeps its position (x
// 100) but takes the 1280x720 size.
TEST_F(WindowRulesTest, MonitorChoiceAndFallback) {
    MonitorInfo two[2] = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
    MonitorInfo m = ChooseMonitor(two, 2, 1);
    EXPECT_EQ(m.x, 1920);
    EXPECT_EQ(m.w, 2560);
    m = ChooseMonitor(two, 2, 5);  // out of range: the first
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.w, 1920);
    m = ChooseMonitor(nullptr, 0, 0);  // none: 1280 x 720
    EXPECT_EQ(m.w, 1280);
    EXPECT_EQ(m.h, 720);
    MonitorInfo broken[1] = {{100, 50, 0, -1}};
    m = ChooseMonitor(broken, 1, 0);  // a size that is not positive
    EXPECT_EQ(m.x, 100);
    EXPECT_EQ(m.w, 1280);
    EXPECT_EQ(m.h, 720);

    int w, h, x, y;
    DefaultWindowSize(two[0], &w, &h);
    // 1920 × 0.94 = 1804.8 is truncated to 1804. The height, 972, equals 90% of 1080.
    EXPECT_EQ(w, 1804);  // 94 % of 1920, truncated
    EXPECT_EQ(h, 972);
    CentreOnMonitor(two[1], w, h, &x, &y);
    // Centring adds the monitor's origin: 1920 + (2560 − 1804) / 2 = 2298, and y = (1440 − 972) /
    // 2 = 234.
    EXPECT_EQ(x, 1920 + (2560 - 1804) / 2);
    EXPECT_EQ(y, (1440 - 972) / 2);
    // A monitor smaller than the minimum window still yields 640x360.
    DefaultWindowSize({0, 0, 600, 300}, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
}

// Any overlap counts. The rectangle at −700,−500 of size 800x600 covers 0..100 on each axis. At
// 1970 it starts past the right edge, and at −900 it ends at −100, left of zero. With no monitors
// to test against, the rectangle is treated as visible.
TEST_F(WindowRulesTest, WindowOnADisconnectedMonitorIsDetected) {
    MonitorInfo one[1] = {{0, 0, 1920, 1080}};
    EXPECT_TRUE(RectTouchesMonitors(one, 1, 100, 100, 800, 600));
    EXPECT_TRUE(RectTouchesMonitors(one, 1, -700, -500, 800, 600));  // partly on screen
    EXPECT_FALSE(RectTouchesMonitors(one, 1, 1920 + 50, 0, 800, 600));
    EXPECT_FALSE(RectTouchesMonitors(one, 1, -900, 0, 800, 600));
    EXPECT_TRUE(RectTouchesMonitors(nullptr, 0, 99999, 99999, 800, 600));  // no monitors at all
}

// The second argument of ClockBeginFrame is the clock time. The toggle at 10.26 is accepted even
// though it is only 0.06 s after the ignored one at 10.2, so the 0.25 s window runs from the last
// accepted toggle.
TEST_F(WindowRulesTest, FullscreenToggleIsDebounced) {
    ClockBeginFrame(0.016f, 10.0);
    ToggleFullscreenNow();
    EXPECT_TRUE(persist_fs);
    ClockBeginFrame(0.016f, 10.2);
    ToggleFullscreenNow();  // within 0.25 s: ignored
    EXPECT_TRUE(persist_fs);
    ClockBeginFrame(0.016f, 10.26);
    ToggleFullscreenNow();
    EXPECT_FALSE(persist_fs);
}

// A shake starts only when screen_shake is on, photosensitivity is off and the strength is not
// zero. A duration shorter than 0.05 s is raised to 0.05 s.
TEST_F(WindowRulesTest, ShakeIsOffByDefaultAndWithPhotosensitivity) {
    AddScreenShake(12, 0.28f);
    EXPECT_EQ(shake_time, 0.0f);
    screen_shake = true;
    photosensitivity = true;
    AddScreenShake(12, 0.28f);
    EXPECT_EQ(shake_time, 0.0f);
    photosensitivity = false;
    AddScreenShake(0, 0.28f);
    EXPECT_EQ(shake_time, 0.0f);
    AddScreenShake(3, 0.01f);  // duration raised to 0.05 s
    EXPECT_FLOAT_EQ(shake_time, 0.05f);
    EXPECT_FLOAT_EQ(shake_dur, 0.05f);
}

TEST_F(WindowRulesTest, WeakerShakeWaitsUntilTheRunningOneHasFaded) {
    screen_shake = true;
    AddScreenShake(16, 0.4f);
    AddScreenShake(5, 0.12f);  // running strength 16: dropped
    EXPECT_FLOAT_EQ(shake_mag, 16.0f);
    // Decay: three quarters of the shake pass, strength 16 * 0.25 = 4.
    UpdateCameraShake(0.3f);
    EXPECT_NEAR(shake_time, 0.1f, 1e-6);
    AddScreenShake(3.9f, 0.2f);
    EXPECT_FLOAT_EQ(shake_mag, 16.0f);
    AddScreenShake(4.0f, 0.2f);  // equal to the running strength: accepted
    EXPECT_FLOAT_EQ(shake_mag, 4.0f);
    EXPECT_FLOAT_EQ(shake_time, 0.2f);
}

TEST_F(WindowRulesTest, CameraOffsetCentresAndShakesWithinTheMagnitude) {
    // After reset the window is 1280x720, so the offset is its centre. While shaking, each axis
    // stays within the magnitude times the fraction of time remaining.
    UpdateCameraOffset();
    EXPECT_FLOAT_EQ(cam.offset.x, 640.0f);
    EXPECT_FLOAT_EQ(cam.offset.y, 360.0f);
    screen_shake = true;
    AddScreenShake(10, 1.0f);
    for (int i = 0; i < 20; i++) {
        UpdateCameraShake(0.01f);
        float f = shake_time / shake_dur;
        EXPECT_LE(std::abs(cam.offset.x - 640.0f), 10.0f * f + 1e-3f);
        EXPECT_LE(std::abs(cam.offset.y - 360.0f), 10.0f * f + 1e-3f);
    }
    // A step longer than the time left stops at zero and puts the offset back at the centre.
    UpdateCameraShake(5.0f);  // never below zero, and at zero the offset is the centre
    EXPECT_EQ(shake_time, 0.0f);
    EXPECT_FLOAT_EQ(cam.offset.x, 640.0f);
}

// The shake moves the world as far at every window size: its screen pixels grow with the world zoom.
TEST_F(WindowRulesTest, ShakeGrowsWithTheWorldZoom) {
    // At a 3840x2160 window the world zoom is 3, so a strength of 10 may move the offset up to 30
    // pixels about the centre at 1920,1080.
    RawInputSet(RawInputIdle(3840, 2160));  // world zoom 3
    screen_shake = true;
    AddScreenShake(10, 1.0f);
    float largest = 0.0f;
    for (int i = 0; i < 40; i++) {
        UpdateCameraShake(0.001f);
        float f = shake_time / shake_dur;
        float dx = std::abs(cam.offset.x - 1920.0f), dy = std::abs(cam.offset.y - 1080.0f);
        EXPECT_LE(dx, 30.0f * f + 1e-3f);
        EXPECT_LE(dy, 30.0f * f + 1e-3f);
        largest = std::max(largest, std::max(dx, dy));
    }
    // A displacement above 10 shows the zoom was applied, not just the raw strength.
    EXPECT_GT(largest, 10.0f) << "at 4K the shake reaches past the 1280x720 magnitude";
}

}  // namespace
