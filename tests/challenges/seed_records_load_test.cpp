// Loading a full records file: every seed line finds its record through the
// seeds read so far (a later line of the same seed overwrites the earlier
// one), up to the 16,384 records kept; seeds beyond that are not recorded.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "challenges/challenges.h"

namespace {

std::string SeedLine(unsigned seed, int round) {
    char line[96];
    snprintf(line, sizeof line, "S %u 1 2 %d 1 10 3 %d\n", seed, round, 1000 + round);
    return line;
}

TEST(SeedRecordsLoadTest, AFullFileKeepsOneRecordPerSeedAndTheLastLineOfEach) {
    std::string text = "UCHAL 2\n";
    // Seeds that share low bits, so lookups by hash meet each other.
    for (int i = 0; i < SEED_RECORDS_MAX; i++) text += SeedLine((unsigned)i << 15, 1 + i % 50);
    for (int i = 0; i < 100; i++) text += SeedLine((unsigned)i << 15, 99);  // later lines of the same seeds
    text += SeedLine(7u, 5);                                                // one seed too many
    ResetChallengeRecords();
    ChallengeLoadFromBuffer(text.data(), text.size());
    ASSERT_EQ(seedProgressCount, SEED_RECORDS_MAX);
    for (int i = 0; i < SEED_RECORDS_MAX; i += 997) {
        const SeedScore* r = FindSeedScore((unsigned)i << 15);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->bestRound, i < 100 ? 99 : 1 + i % 50) << i;
    }
    EXPECT_EQ(FindSeedScore(7u), nullptr);
    // Sorted best first: the overwritten round-99 records lead.
    EXPECT_EQ(seedScores[0].bestRound, 99);
    ResetChallengeRecords();
}

}  // namespace
