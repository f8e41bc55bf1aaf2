// The skin catalogue the shop lists: sections, prices and achievement skins.
#include <gtest/gtest.h>

#include "progress/skins.h"

namespace {

TEST(SkinCatalogueTest, EverySkinIsListedOnceAndOnlyAchievementSkinsAreNotForSale) {
    int seen[SKIN_COUNT] = {};
    for (const SkinSection& s : SKIN_SECTIONS) {
        EXPECT_LE(s.count, s.rows * 5) << s.name;
        EXPECT_GT(s.count, (s.rows - 1) * 5) << s.name;
        for (int i = 0; i < s.count; i++) seen[s.ids[i]]++;
    }
    for (int id = 0; id < SKIN_COUNT; id++) {
        EXPECT_EQ(seen[id], 1) << id;
        EXPECT_NE(SkinName(id)[0], '\0') << id;
        EXPECT_EQ(IsAchievementSkin(id), SkinPrice(id) == 0) << id;
    }
    EXPECT_STREQ(SkinUnlockHint(32), "Unlocks at Tier 6: Coin Hoarder & Rich");
    EXPECT_STREQ(SkinName(35), "Ascendant");
    EXPECT_EQ(SkinPrice(35), 750);
    EXPECT_EQ(SkinPrice(51), 500);
    EXPECT_EQ(SkinPrice(SKIN_COUNT), 0);
    EXPECT_STREQ(SkinName(-1), "");
    EXPECT_FALSE(SkinOwned(SKIN_COUNT));
}

}  // namespace
