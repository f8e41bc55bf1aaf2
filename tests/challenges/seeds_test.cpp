// Seeds: the hash, custom texts and dates to seeds, the seed a menu selection
// starts, and the run-time format.
#include <cstring>

#include "challenges/challenge_fixture.h"

namespace {

using SeedsTest = ChallengeTest;

TEST_F(SeedsTest, MixIsTheTwoRoundHashAndNeverZero) {
    EXPECT_EQ(Mix(1u), 0x688990C0u);
    EXPECT_EQ(Mix(0xDEADBEEFu), 0xE628C683u);
    EXPECT_EQ(Mix(0u), 0x6D2B79F5u);  // the hash of 0 is 0, which is replaced
}

TEST_F(SeedsTest, CustomTextsGiveTheirSeeds) {
    struct Case {
        const char* text;
        unsigned seed;
    };
    const Case cases[] = {
        {"", 0u},                                // empty: no seed (it cannot start a run)
        {"123", 123u},                           // whole numbers are themselves
        {"007", 7u},
        {"0", 0u},
        {"4294967295", 0xFFFFFFFFu},             // the largest that fits
        {"0x1F", 31u},                           // hexadecimal after 0x or 0X
        {"0X1f", 31u},
        {"0xFFFFFFFF", 0xFFFFFFFFu},
        {"a", 0xE40C292Cu},                      // everything else is FNV-1a
        {"foobar", 0xBF9CF968u},
        {"-5", 0x18CD1077u},                     // a minus sign makes it text
        {"12ab", 0x37028849u},
        {"4294967296", 0xA5D2F78Fu},             // too large for 32 bits
        {"0x100000000", 0x4C0C4D0Cu},
        {"0x", 0x59EDCA75u},                     // no digits after the prefix
        {"0xG1", 0x06477885u},
        {" 123", 0x0E677041u},                   // spaces are part of the text
        {"+7", 0x1ADC1E27u},
        {"abcdefghijklmnopqrstuvwx", 0x374069FDu},  // the longest a player can type
        {"~ !", 0x345EDA76u},                    // the ends of the allowed characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CustomSeed(c.text), c.seed);
        EXPECT_EQ(CustomSeed(c.text), CustomSeed(std::string(c.text).c_str()));  // the same text, the same seed
    }
    EXPECT_EQ(CustomSeed(nullptr), 0u);
}

TEST_F(SeedsTest, DatesGiveTheirDailySeedsAndTheSeedChangesAtMidnight) {
    struct Case {
        int ymd;
        unsigned seed;
    };
    const Case cases[] = {
        {20240229, 0x144199C6u},  // a leap day ...
        {20240301, 0x14A42E54u},  // ... and the day after it
        {20251231, 0x487D70C2u},  // the end of a year ...
        {20260101, 0x05CB774Cu},  // ... and the next one
        {20230131, 0xF6BEE2EDu},  // the end of a month ...
        {20230201, 0xD8F02134u},  // ... and the next one
        {21000228, 0xC6610EDAu},  // not a leap year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ymd);
        CalendarFixToday(c.ymd);
        int d = 0, m = 0, y = 0;
        EXPECT_EQ(DailySeed(&d, &m, &y), c.seed);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.ymd);
        EXPECT_EQ(DailySeed(nullptr, nullptr, nullptr), c.seed);  // every run of the day
    }
}

TEST_F(SeedsTest, TheActiveSeedFollowsTheTabAndTheSeedKind) {
    CalendarFixToday(20240229);
    menuTab = 1;
    seedMode = 0;
    EXPECT_EQ(ActiveSeed(), 0x144199C6u);
    seedMode = 1;
    strcpy(customSeed, "0x1F");
    EXPECT_EQ(ActiveSeed(), 31u);

    // The challenges tab draws a preview seed once and keeps it.
    menuTab = 0;
    EXPECT_EQ(randomPreviewSeed, 0u);
    unsigned s = ActiveSeed();
    EXPECT_NE(s, 0u);
    EXPECT_EQ(randomPreviewSeed, s);
    EXPECT_EQ(ActiveSeed(), s);
    EXPECT_NE(FreshRandomSeed(), 0u);
}

TEST_F(SeedsTest, RunTimesShowWholeMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {999, "00:00"}, {61500, "01:01"}, {3599999, "59:59"}, {6000000, "100:00"}, {-5, "00:00"},
    };
    for (const auto& [ms, text] : cases) {
        char buf[16];
        FormatRunTime(ms, buf, sizeof buf);
        EXPECT_STREQ(buf, text) << ms;
    }
}

}  // namespace
