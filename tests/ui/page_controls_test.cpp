// The per-frame control list without a window: frames swap at the start of a
// frame, a click counts only inside the rectangle and when the screen allows
// it, and a full list drops and counts what does not fit.
#include "ui/page_controls.h"

#include <gtest/gtest.h>

#include <string>

#include "core/raw_input.h"

namespace {

class PageControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PageControlsReset();
        RawInputReset();
    }
    void TearDown() override {
        PageControlsReset();
        RawInputReset();
    }
    static void ClickAt(float x, float y) {
        RawInputFrame f = RawInputIdle();
        f.mouse = {x, y};
        f.mousePressed[MOUSE_BUTTON_LEFT] = f.mouseDown[MOUSE_BUTTON_LEFT] = true;
        RawInputSet(f);
    }
};

TEST_F(PageControlsTest, TheLastFinishedFrameKeepsItsControlsInDrawingOrder) {
    PageControlsBeginFrame();
    PageControlAdd({0, 0, 10, 10}, "back");
    PageControlAdd({20, 0, 10, 10}, "buy:shield", CONTROL_BUTTON);
    PageControlAdd({40, 0, 10, 10}, "volume", CONTROL_SLIDER);
    EXPECT_EQ(PageControlFind("back"), -1) << "the frame being drawn is not finished";
    PageControlsBeginFrame();
    PageControlAdd({0, 0, 10, 10}, "back");
    EXPECT_EQ(PageControlFind("buy:shield"), 1);
    EXPECT_EQ(PageControlsLastFrame().controls[2].kind, CONTROL_SLIDER);
    EXPECT_EQ(PageControlsThisFrame().count, 1);
    PageControlsBeginFrame();
    EXPECT_EQ(PageControlFind("buy:shield"), -1) << "a control not drawn in the last frame is gone";
}

TEST_F(PageControlsTest, AClickCountsInsideTheRectangleWhenTheScreenAllowsIt) {
    struct Case {
        float x, y;
        bool allowed, hit;
    } cases[] = {
        {15, 15, true, true},    // centre
        {10, 10, true, true},    // top-left corner belongs to it
        {30, 15, true, false},   // right edge is outside
        {15, 15, false, false},  // the click that opened the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " allowed " << c.allowed);
        PageControlsBeginFrame();
        ClickAt(c.x, c.y);
        EXPECT_EQ(PageControlClicked({10, 10, 20, 20}, "ok", c.allowed), c.hit);
        EXPECT_EQ(PageControlsThisFrame().controls[0].hit, c.hit);
    }
}

TEST_F(PageControlsTest, AFullListDropsAndCountsTheRestAndLongNamesAreCut) {
    PageControlsBeginFrame();
    for (int i = 0; i < PAGE_CONTROLS_MAX + 3; i++) PageControlAdd({0, 0, 1, 1}, "row");
    EXPECT_EQ(PageControlsThisFrame().count, PAGE_CONTROLS_MAX);
    EXPECT_EQ(PageControlsThisFrame().dropped, 3);
    PageControlsBeginFrame();
    PageControlAdd({0, 0, 1, 1}, "a-very-long-control-name-that-goes-on-and-on-and-on");
    EXPECT_EQ(std::string(PageControlsThisFrame().controls[0].name).size(), (size_t)PAGE_CONTROL_NAME - 1);
    PageControlNoteHit("a-very-long-control-name-that-goes-on-and-on-and-on");
    EXPECT_FALSE(PageControlsThisFrame().controls[0].hit) << "a hit is noted by the stored name";
}

}  // namespace
