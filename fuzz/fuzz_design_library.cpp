// Fuzz target: the design-library files the game reads (the artifact-lock
// assignments, the artifact ratings and the coin-pile choice). The first byte
// picks the file. Every value stays in range, and reading the same text twice
// gives the same tables (the game never writes these files).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "secrets/secrets_draw.h"

// Everything the assignment and ratings parsers fill, as one string.
static std::string Tables() {
    std::string t;
    t.append((const char*)artifactLockChoices, sizeof artifactLockChoices);
    t.append((const char*)artifactLockChoiceCount, sizeof artifactLockChoiceCount);
    t.append((const char*)lockedKeyMasks, sizeof lockedKeyMasks);
    for (bool b : artifactPlayable) t.push_back(b ? '1' : '0');
    return t;
}

// Checks the ranges of the assignment tables.
static void CheckAssignments() {
    for (int a = 0; a < ARTIFACT_COUNT; a++) {
        int n = ArtifactLockOptionCount(a);
        FUZZ_CHECK(n >= 0 && n <= LOCKED_DESIGN_COUNT);
        for (int i = 0; i < n; i++) {
            int lock = ArtifactLockOptionAt(a, i);
            FUZZ_CHECK(lock >= 0 && lock < LOCKED_DESIGN_COUNT);
        }
    }
    for (int l = 0; l < LOCKED_DESIGN_COUNT; l++)
        FUZZ_CHECK((LockedObjectAssignedKeys(l) >> UNIVERSAL_KEY_COUNT) == 0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnterFolder();
    if (size == 0) return 0;
    int which = data[0] % 3;
    // The parsers take text: the rest of the input up to its first zero byte.
    std::string text((const char*)data + 1, size - 1);
    text = text.c_str();
    if (which == 0) {
        ResetDesignLibrary();
        ParseLockAssignments(text.c_str());
        CheckAssignments();
        std::string once = Tables();
        ParseLockAssignments(text.c_str());
        FUZZ_CHECK(Tables() == once);
    } else if (which == 1) {
        ResetDesignLibrary();
        ParseArtifactRatings(text.c_str());
        std::string once = Tables();
        ParseArtifactRatings(text.c_str());
        FUZZ_CHECK(Tables() == once);
    } else {
        int v = ParseCoinPileSelection(text.c_str());
        FUZZ_CHECK(v >= 0 && v < 64);
        FUZZ_CHECK(ParseCoinPileSelection(text.c_str()) == v);
    }
    return 0;
}
