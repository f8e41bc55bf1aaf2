// Fuzz target: the statistics file. Whatever loads stays in range, saves, and
// loads back to the same file.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "progress/stats.h"
#include "secrets/locks.h"

// The stats file as the game would write it now.
static std::string Saved() {
    FUZZ_CHECK(SaveStatsTo("fuzz_stats.txt"));
    return FuzzReadFile("fuzz_stats.txt");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnterFolder();
    ResetStats();
    LoadStatsFromBuffer((const char*)data, size);
    FUZZ_CHECK(deathRoundCount >= 0 && deathRoundCount <= deathRoundCapacity && deathRoundCount <= 100000);
    FUZZ_CHECK(deathRoundCount == 0 || deathRounds != nullptr);
    FUZZ_CHECK(hs_unbeaten >= 0 && hs_unbeaten <= 6);
    FUZZ_CHECK(lockedObjectDiscoveredMask <= 0xFFFFu);
    FUZZ_CHECK(std::isfinite(statsBreakdown.activePlaySeconds) && std::isfinite(statsBreakdown.fastestBossSeconds));
    int deaths = 0;
    StatsMostLethalRound(&deaths);

    std::string once = Saved();
    ResetStats();
    LoadStatsFromBuffer(once.data(), once.size());
    FUZZ_CHECK(Saved() == once);
    return 0;
}
