// The shop file: its exact layout, the byte-exact round trip, the merge of the
// older location at start-up, damaged and mangled files, and saves that die
// half-way.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "audio/music.h"
#include "core/save_file.h"
#include "progress/achievements.h"
#include "progress/shop_fixture.h"
#include "progress/skins.h"
#include "support/save_file_checks_posix.h"

namespace {

using ShopFileTest = ShopFixture;

// Gives every value of the shop file a value of its own.
void FillEverything() {
    skin_equipped = 24;
    spd_level = 1, shd_level = 2, wlk_level = 3, swd_level = 3, bmb_level = 4, gld_level = 5;
    perk_slots = 2, perk_magnet = 1, perk_shield2 = 0;
    for (int i = 0; i < SKIN_COUNT; i++) skin_owned[i] = i % 5 == 0 || i == 24;
    for (int a = 0; a < ACH_COUNT; a++)
        for (int t = 0; t < ACH_TIERS; t++) ach_claimed[a][t] = (a + t) % 4 == 0;
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) music_owned[i] = i < 5 || i == 7;
}

// The file FillEverything must produce, built line by line from the layout.
std::string ExpectedFile() {
    std::string s = "24 1 2 3 3 4 5 2 1 0 52";
    for (int i = 0; i < SKIN_COUNT; i++) s += (i % 5 == 0 || i == 24) ? " 1" : " 0";
    s += "\n47\n";
    for (int a = 0; a < ACH_COUNT; a++) {
        for (int t = 0; t < ACH_TIERS; t++) s += (a + t) % 4 == 0 ? "1 " : "0 ";
        s += "\n";
    }
    s += "\n9\n1 1 1 1 1 0 0 1 0 \n";
    return s;
}

TEST_F(ShopFileTest, SaveWritesTheExactLayout) {
    FillEverything();
    ASSERT_TRUE(SaveShop());
    std::string text = ReadWholeFile(SHOP_PATH);
    EXPECT_EQ(text, ExpectedFile());
    EXPECT_EQ(text.substr(0, 40), "24 1 2 3 3 4 5 2 1 0 52 1 0 0 0 0 1 0 0 ");
    EXPECT_FALSE(PathExists(std::string(SHOP_PATH) + ".tmp"));
}

TEST_F(ShopFileTest, SaveThenLoadIsByteExact) {
    FillEverything();
    ASSERT_TRUE(SaveShop());
    std::string saved = ReadWholeFile(SHOP_PATH);
    ResetShop();
    EXPECT_EQ(spd_level, 0);
    ASSERT_TRUE(LoadShopFile(SHOP_PATH));
    EXPECT_EQ(ShopText(), saved);
    EXPECT_EQ(skin_equipped, 24);
    EXPECT_EQ(swd_level, 3);
    EXPECT_EQ(perk_slots, 2);
    EXPECT_EQ(ach_claimed[46][2], 1);
    EXPECT_EQ(ach_claimed[46][1], 0);
    EXPECT_EQ(music_owned[7], 1);
    EXPECT_EQ(music_owned[8], 0);
}

TEST_F(ShopFileTest, AMissingFileLeavesTheDefaultsWithTheFreeGoods) {
    EXPECT_FALSE(LoadShopFile(SHOP_PATH));
    EXPECT_FALSE(LoadShopFile(nullptr));
    EXPECT_EQ(skin_equipped, 0);
    EXPECT_EQ(spd_level + shd_level + wlk_level + swd_level + bmb_level + gld_level, 0);
    EXPECT_EQ(perk_slots + perk_magnet + perk_shield2, 0);
    EXPECT_EQ(skin_owned[0], 1);
    EXPECT_EQ(skin_owned[1], 0);
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) EXPECT_EQ(music_owned[i], i < 5 ? 1 : 0) << i;

    // Without the saves folder a save fails silently and the values stay.
    std::filesystem::remove_all("Debug");
    spd_level = 3;
    EXPECT_FALSE(SaveShop());
    EXPECT_EQ(spd_level, 3);
    EXPECT_FALSE(PathExists(SHOP_PATH));
}

TEST_F(ShopFileTest, DamagedFilesLoadWhatTheyCanWithinRange) {
    std::string zeros53;
    for (int i = 0; i < 53; i++) zeros53 += " 0";
    struct Case {
        const char* name;
        std::string text;
        int equipped, spd, swd, gld, slots, magnet;
        int skin1, claim0, track6;
    };
    // Before each load: spd 1, swd 1, gld 1, slots 1, skins 1, 2, 3 and 5 owned (so the
    // skins the cases equip may be worn), claim [0][0] set, track 6 owned.
    const Case cases[] = {
        {"empty", "", 3, 1, 1, 1, 1, 0, 1, 1, 1},
        {"only blanks", " \n\t\n", 3, 1, 1, 1, 1, 0, 1, 1, 1},
        {"cut inside the header", "5 4 0", 5, 4, 1, 1, 1, 0, 1, 1, 1},
        {"cut after the header", "0 2 0 0 2 0 3 3 1 0", 0, 2, 2, 3, 3, 1, 1, 1, 1},
        {"gold touch 9 is clamped", "0 0 0 0 0 0 9 0 0 0 52", 0, 0, 0, 5, 0, 0, 1, 1, 1},
        {"huge numbers", "99999999999 2147483647 0 0 2147483647 0 77 99999 5 0", 0, 5, 3, 5, 4, 1, 1, 1, 1},
        {"negative numbers", "-7 -1 0 0 -2147483648 0 -9 -3 -1 0", 0, 0, 0, 0, 0, 0, 1, 1, 1},
        {"a word in the header", "2 3 x 1 1 1 1 1 1 1", 2, 3, 1, 1, 1, 0, 1, 1, 1},
        {"skins beyond 52 are skipped, the claims follow",
         "0 0 0 0 0 0 0 0 0 0 54 1" + zeros53 + "\n1\n0 0 0 0 0 0 \n\n9\n0 0 0 0 0 0 0 0 0 \n",
         0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"negative skin count", "0 0 0 0 0 0 0 0 0 0 -4 1 0 1 1 1 1 1", 0, 0, 0, 0, 0, 0, 1, 0, 1},
        {"no track count", "0 0 0 0 0 0 0 0 0 0 1 0 1 0 0 0 0 0 0", 0, 0, 0, 0, 0, 0, 1, 0, 1},
        {"any non-zero flag is owned", "0 0 0 0 0 0 0 0 0 0 2 0 -6 1 7 0 0 0 0 0 1 -1", 0, 0, 0, 0, 0, 0, 1, 1, 1},
        {"a huge skin count reads to the end", "0 0 0 0 0 0 0 0 0 0 2000000000 1 0 1", 0, 0, 0, 0, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetShop();
        skin_equipped = 3;
        spd_level = swd_level = gld_level = perk_slots = 1;
        skin_owned[1] = skin_owned[2] = skin_owned[3] = skin_owned[5] = 1;
        ach_claimed[0][0] = 1;
        music_owned[6] = 1;

        LoadShopText(c.text);

        EXPECT_EQ(skin_equipped, c.equipped);
        EXPECT_EQ(spd_level, c.spd);
        EXPECT_EQ(swd_level, c.swd);
        EXPECT_EQ(gld_level, c.gld);
        EXPECT_EQ(perk_slots, c.slots);
        EXPECT_EQ(perk_magnet, c.magnet);
        EXPECT_EQ(skin_owned[1], c.skin1);
        EXPECT_EQ(ach_claimed[0][0], c.claim0);
        EXPECT_EQ(music_owned[6], c.track6);
        EXPECT_EQ(skin_owned[0], 1);  // the free goods stay owned whatever the file says
        for (int i = 0; i < MUSIC_FREE_TRACKS; i++) EXPECT_EQ(music_owned[i], 1) << i;
    }
}

TEST_F(ShopFileTest, ClaimRowsBeyondTheCatalogueAreSkipped) {
    std::string text = "0 0 0 0 0 0 0 0 0 0 0\n49\n";
    for (int a = 0; a < 49; a++) text += a >= 46 ? "1 1 1 1 1 1 \n" : "0 0 0 0 0 0 \n";
    text += "\n9\n1 1 1 1 1 1 1 1 1 \n";
    LoadShopText(text);
    EXPECT_EQ(ach_claimed[46][5], 1);
    EXPECT_EQ(ach_claimed[45][5], 0);
    EXPECT_EQ(music_owned[8], 1);  // the tracks after the extra rows are still found
}

// Writes a shop file's text at a path.
void WriteFile(const char* path, const std::string& text) {
    FILE* f = fopen(path, "wb");
    ASSERT_NE(f, nullptr) << path;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

TEST_F(ShopFileTest, StartUpMergesTheOlderLocationAndWritesTheResultAtOnce) {
    std::filesystem::create_directories("saves");
    // The older file: higher speed and sword, skin 5, claim [3][1], track 8, equipped 5.
    WriteFile(SHOP_OLD_PATH, "5 4 0 0 3 0 0 1 0 1 6 1 0 0 0 0 1\n4\n0 0 0 0 0 0 \n0 0 0 0 0 0 \n0 0 0 0 0 0 \n"
                             "0 1 0 0 0 0 \n\n9\n1 1 1 1 1 0 0 0 1 \n");
    // The current file: higher shield and slots, skin 2, equipped 2.
    WriteFile(SHOP_PATH, "2 1 3 0 0 0 0 2 1 0 6 1 0 1 0 0 0\n0\n\n9\n1 1 1 1 1 0 0 0 0 \n");

    LoadShop();
    EXPECT_EQ(spd_level, 4);
    EXPECT_EQ(shd_level, 3);
    EXPECT_EQ(swd_level, 3);
    EXPECT_EQ(perk_slots, 2);
    EXPECT_EQ(perk_magnet, 1);
    EXPECT_EQ(perk_shield2, 1);
    EXPECT_EQ(skin_owned[2], 1);
    EXPECT_EQ(skin_owned[5], 1);
    EXPECT_EQ(ach_claimed[3][1], 1);
    EXPECT_EQ(music_owned[8], 1);
    EXPECT_EQ(skin_equipped, 2);  // the current file's choice

    // The merged state is already on disk.
    std::string merged = ReadWholeFile(SHOP_PATH);
    EXPECT_EQ(merged, ShopText());
    EXPECT_EQ(merged.substr(0, 20), "2 4 3 0 3 0 0 2 1 1 ");

    // A skin the current file wears but only the older file owns is still worn after the merge.
    WriteFile(SHOP_PATH, "5 1 3 0 0 0 0 2 1 0 6 1 0 0 0 0 0\n0\n\n9\n1 1 1 1 1 0 0 0 0 \n");
    ResetShop();
    LoadShop();
    EXPECT_EQ(skin_owned[5], 1);
    EXPECT_EQ(skin_equipped, 5);
    // A skin neither file owns is taken off.
    WriteFile(SHOP_PATH, "3 1 3 0 0 0 0 2 1 0 6 1 0 0 0 0 0\n0\n\n9\n1 1 1 1 1 0 0 0 0 \n");
    ResetShop();
    LoadShop();
    EXPECT_EQ(skin_equipped, 0);

    // Without a current file, the older file's equipped skin stays.
    std::filesystem::remove(SHOP_PATH);
    ResetShop();
    LoadShop();
    EXPECT_EQ(skin_equipped, 5);
    EXPECT_EQ(spd_level, 4);
    EXPECT_TRUE(PathExists(SHOP_PATH));

    // Neither file: the defaults, written out.
    std::filesystem::remove(SHOP_PATH);
    std::filesystem::remove(SHOP_OLD_PATH);
    ResetShop();
    LoadShop();
    EXPECT_EQ(skin_equipped, 0);
    EXPECT_EQ(spd_level, 0);
    EXPECT_EQ(ReadWholeFile(SHOP_PATH).substr(0, 24), "0 0 0 0 0 0 0 0 0 0 52 1");
}

TEST_F(ShopFileTest, MangledFilesNeverBreakTheParserAndStayInRange) {
    FillEverything();
    MangledFiles m;
    m.base = ExpectedFile();
    m.tokens = {"99999999999999999999", "-2147483648", "2147483647", "52", "47", "-1", "9", "x", "\n", "\0", "+", "-"};
    m.seed = 20240612;
    m.iterations = 5000;
    m.load = LoadShopText;
    m.text = [this] { return ShopText(); };
    m.before = [](int iter) {
        if (iter % 7 == 0) ResetShop();
    };
    m.check = [](const std::string& text, int) {
        const int levels[] = {spd_level, shd_level, wlk_level, bmb_level, gld_level};
        for (int v : levels) ASSERT_TRUE(v >= 0 && v <= 5) << text;
        ASSERT_TRUE(swd_level >= 0 && swd_level <= 3) << text;
        ASSERT_TRUE(perk_slots >= 0 && perk_slots <= 4) << text;
        ASSERT_TRUE(perk_magnet == 0 || perk_magnet == 1) << text;
        ASSERT_TRUE(perk_shield2 == 0 || perk_shield2 == 1) << text;
        ASSERT_TRUE(skin_equipped >= 0 && skin_equipped < SKIN_COUNT) << text;
        for (int s : skin_owned) ASSERT_TRUE(s == 0 || s == 1) << text;
        for (const auto& row : ach_claimed)
            for (int c : row) ASSERT_TRUE(c == 0 || c == 1) << text;
        for (int i = 0; i < MUSIC_TRACK_COUNT; i++) ASSERT_TRUE(music_owned[i] == 1 || (i >= 5 && music_owned[i] == 0));
        ASSERT_EQ(skin_owned[0], 1);
        for (int row = 0; row < UPGRADE_COUNT; row++) {
            ASSERT_GE(UpgradePrice(row), 0);
            ASSERT_NE(UpgradeLevelLabel(row)[0], '\0');
        }
    };
    ExpectMangledFilesLoadSafely(m);
}

TEST_F(ShopFileTest, ASaveThatDiesHalfWayKeepsThePreviousShop) {
    spd_level = 2;
    perk_slots = 1;
    ASSERT_TRUE(SaveShop());
    const std::string before = ReadWholeFile(SHOP_PATH);

    // A disk that fills after 100 bytes: the save fails and leaves nothing behind.
    ExpectFullDiskKeepsTheFile(SHOP_PATH, 100, [] {
        spd_level = 5;
        return SaveShop();
    });

    // Killed between writing part of the new shop and the rename.
    ExpectCrashedSavesKeepTheFile(SHOP_PATH, "0 5 5 5 3 5 5 4 1 1 52", "0 5 5 5 3 5 5 4 1 1 0\n0\n\n0\n", [&] {
        // The next start-up reads the previous shop; its save clears the stale temporary file.
        ResetShop();
        LoadShop();
        EXPECT_EQ(spd_level, 2);
        EXPECT_EQ(perk_slots, 1);
        EXPECT_EQ(ReadWholeFile(SHOP_PATH), before);
    });
}

}  // namespace
