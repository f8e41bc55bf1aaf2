// The updates page's feature cards measured with the real font: their
// heights follow the list's width, also when the window goes back and forth
// between sizes (the wrapped texts are kept between frames).
#include <gtest/gtest.h>
#include <raylib.h>

#include <vector>

#include "ui/updates_page.h"

namespace {

// The feature cards' heights for a window size.
std::vector<float> Heights(int w, int h) {
    UpdatesPageLayout l = GetUpdatesPageLayout(w, h);
    std::vector<float> out;
    for (int i = 0; i < UPDATE_FEATURE_COUNT; i++) out.push_back(FeatureCardHeight(l, i));
    return out;
}

TEST(UpdatesPageDisplayTest, CardHeightsFollowTheListWidthBackAndForth) {
    ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
    std::vector<float> wide = Heights(1920, 1080), mid = Heights(1280, 720), narrow = Heights(760, 600);
    float wideSum = 0.0f, narrowSum = 0.0f;
    for (int i = 0; i < UPDATE_FEATURE_COUNT; i++) {
        EXPECT_LE(wide[i], narrow[i]) << "card " << i << " is no taller in the wider list";
        wideSum += wide[i];
        narrowSum += narrow[i];
    }
    EXPECT_GT(narrowSum, wideSum) << "a narrower list wraps the descriptions into more lines";
    // Back at the sizes measured before: the same heights, not the last size's.
    EXPECT_EQ(Heights(1280, 720), mid);
    EXPECT_EQ(Heights(1920, 1080), wide);
    UpdatesPageLayout l = GetUpdatesPageLayout(760, 600);
    float list = 0.0f;
    for (int i = 0; i < UPDATE_FEATURE_COUNT; i++) list += narrow[i] + (i > 0 ? 12.0f : 0.0f);
    EXPECT_FLOAT_EQ(FeatureListHeight(l), list);
}

}  // namespace
