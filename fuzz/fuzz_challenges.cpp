// Fuzz target: the challenge file. Records stay in range and in order; what
// loads saves and loads back to the same file.
#include <cstddef>
#include <cstdint>

#include "challenges/challenges.h"
#include "fuzz_support.h"

// The challenge file as the game would write it now.
static std::string Saved() {
    FUZZ_CHECK(SaveChallengeData());
    return FuzzReadFile(CHALLENGE_PATH);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnterFolder();
    ResetChallengeRecords();
    ChallengeLoadFromBuffer((const char*)data, size);
    FUZZ_CHECK(recordsLoaded);
    for (const ChallengeStat& c : challengeStats) {
        FUZZ_CHECK(c.attempts >= 0 && c.completions >= 0);
        FUZZ_CHECK(c.count >= 0 && c.count <= CHALLENGE_RECORDS);
        for (int k = 0; k < c.count; k++) {
            FUZZ_CHECK(c.records[k].timeMs >= 0);
            FUZZ_CHECK(c.records[k].full == 0 || c.records[k].full == 1);
            if (k > 0) FUZZ_CHECK(!ChallengeScoreBetter(c.records[k], c.records[k - 1]));
        }
    }
    FUZZ_CHECK(seedProgressCount >= 0 && seedProgressCount <= seedProgressCapacity);
    for (int i = 0; i < seedProgressCount; i++) {
        FUZZ_CHECK(seedScores[i].sources <= 3u);
        FUZZ_CHECK(seedScores[i].bestRound >= 0);
        if (i > 0) FUZZ_CHECK(SeedScoreCompare(seedScores[i - 1], seedScores[i]) < 0);
    }

    std::string once = Saved();
    ResetChallengeRecords();
    ChallengeLoadFromBuffer(once.data(), once.size());
    FUZZ_CHECK(Saved() == once);
    return 0;
}
