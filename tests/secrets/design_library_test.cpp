// The design library: the assignment and ratings parsers, their files, the
// lookups, and the committed design-library files themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "support/temp_dir.h"

namespace {

// Writes text to path, creating its folders.
void WriteFile(const std::string& path, const std::string& text) {
    // Parent folders are made first, so nested paths such as the ratings file or pictures under
    // assets/design_library can be written into an empty temporary directory.
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps "\r\n" and stray bytes in the test text exactly as given, so the file
    // reader sees the same bytes as the buffer parser.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The committed design-library file `name`.
std::string CommittedFile(const char* name) {
    // Reads from the source tree rather than the working directory, because the fixture runs
    // inside an empty temporary directory; callers assert that the text is not empty.
    return ReadWholeFile(std::string(UMBRAFELL_SOURCE_DIR) + "/assets/design_library/" + name);
}

// The artifact's list of guarding locks as a vector.
std::vector<int> LockList(int artifact) {
    std::vector<int> v;
    // Copies only the first artifactLockChoiceCount entries, so slots past the count never affect
    // a comparison, and a mismatch prints both whole lists.
    for (int i = 0; i < artifactLockChoiceCount[artifact]; i++) v.push_back(artifactLockChoices[artifact][i]);
    return v;
}

// A clean design library in a temporary working directory without design-library files.
class DesignLibraryTest : public ::testing::Test {
protected:
    // The directory is entered before the reset, so any lazy load triggered later looks for
    // design-library files in a folder that has none; the ASSERT stops the test if the directory
    // cannot be entered.
    void SetUp() override {
        ASSERT_TRUE(dir.Enter());
        ResetDesignLibrary();
    }
    // Resetting again keeps tables and loaded flags from leaking into the next test in the same
    // process.
    void TearDown() override { ResetDesignLibrary(); }

    TempDir dir;
};

// ---- Assignment parser --------------------------------------------------------------

struct AssignmentCase {
    // Printed with every failure, so the failing row of the table can be found.
    const char* name;
    std::string text;
    std::map<int, std::vector<int>> lists;  // artifact -> locks; every other artifact empty
    std::map<int, unsigned> masks;          // lock -> keys; every other lock 0
};

// All 16 locked-object ids in reverse order, comma-separated.
std::string AllLocksReversed() {
    std::string s;
    // Walks from the last index down to 0 and puts ", " after every id except the one for index 0;
    // with 16 ids the string starts with id 15 and ends with id 0.
    for (int i = LOCKED_DESIGN_COUNT - 1; i >= 0; i--) s += std::string(lockedAssignmentIds[i]) + (i ? ", " : "");
    return s;
}

std::vector<AssignmentCase> AssignmentCases() {
    std::vector<int> reversed;
    // The expected list for the 17-item case is indices 15 down to 0, which shows that the parser
    // keeps the order the text lists the locks in.
    for (int i = LOCKED_DESIGN_COUNT - 1; i >= 0; i--) reversed.push_back(i);
    // Pads the 33-character line "artifact.storm_core = chain_vault" with 478 spaces to exactly
    // 511 characters, the size of one piece the parser reads; whatever follows starts a new piece.
    std::string pad(511 - strlen("artifact.storm_core = chain_vault"), ' ');
    // The first case fixes the indices: storm_core is artifact 5, chain_vault and rune_reliquary
    // are locks 1 and 2, and starforge and moonveil are key bits 1 and 5. In the over-long case
    // the 600 spaces push moonveil into a later piece that has no equals sign, so only starforge
    // is kept. In the 17-lock case the trailing alias names lock 0, which is already listed, so
    // the list stays at 16.
    return {
        {"both lines of the example", "artifact.storm_core = chain_vault, rune_reliquary\nlock.chain_vault = starforge, moonveil\n",
         {{5, {1, 2}}}, {{1, (1u << 1) | (1u << 5)}}},
        {"aliases of the first chest and the first key", "lock.original_chest_motif = tutorial_book_key\n", {}, {{0, 1u}}},
        {"alias on an artifact line", "artifact.ember_crown = original_chest_motif, brassbound_chest\n", {{0, {0}}}, {}},
        {"duplicates and unknown ids listed once", "artifact.echo_mask = chain_vault, no_such_lock, chain_vault\n",
         {{13, {1}}}, {}},
        {"a 17th lock is dropped", "artifact.tide_pearl = " + AllLocksReversed() + ", original_chest_motif\n",
         {{17, reversed}}, {}},
        {"comments", "# artifact.storm_core = chain_vault\n   ; lock.chain_vault = starforge\n\t# lock.iron_idol = jadeeye\n",
         {}, {}},
        {"lines without an equals sign", "artifact.storm_core chain_vault\nlock.chain_vault starforge\n", {}, {}},
        {"unknown artifact, lock and key ids",
         "artifact.no_such = chain_vault\nlock.no_such = starforge\nlock.chain_vault = no_such_key, starforge\n", {},
         {{1, 1u << 1}}},
        {"ids are case-sensitive", "artifact.Storm_Core = chain_vault\nlock.chain_vault = Starforge\n", {}, {}},
        {"other prefixes are ignored", "relic.storm_core = chain_vault\nlocks.chain_vault = starforge\nartifact = x\n", {}, {}},
        {"a later line replaces the earlier one",
         "artifact.storm_core = chain_vault, rune_reliquary\nlock.chain_vault = starforge, moonveil\n"
         "artifact.storm_core = iron_idol\nlock.chain_vault = jadeeye\n",
         {{5, {3}}}, {{1, 1u}}},
        {"an empty value empties the entry", "artifact.storm_core = chain_vault\nlock.iron_idol = jadeeye\n"
                                              "artifact.storm_core =\nlock.iron_idol = \n",
         {}, {}},
        {"blank items, spaces and CRLF", "  artifact.storm_core  =  , chain_vault ,, rune_reliquary ,\r\n\r\n"
                                         "lock.rune_reliquary=\tstorm_compass,\r\n",
         {{5, {1, 2}}}, {{2, 1u << 11}}},
        {"the value starts after the first equals sign", "lock.chain_vault = starforge = moonveil\n", {}, {}},
        {"no final newline", "lock.magma_crown = x\nlock.rift_chain_anchor = magma_crown", {}, {{15, 1u << 14}}},
        {"an over-long line is read in pieces",
         "lock.chain_vault = starforge," + std::string(600, ' ') + "moonveil\n", {}, {{1, 1u << 1}}},
        {"each piece of a long line counts as a line",
         "artifact.storm_core = chain_vault" + pad + "lock.iron_idol = magma_crown\n", {{5, {1}}}, {{3, 1u << 14}}},
        {"a line of exactly 511 characters", "artifact.storm_core = chain_vault" + pad + "\nlock.iron_idol = jadeeye\n",
         {{5, {1}}}, {{3, 1u}}},
        {"empty text", "", {}, {}},
    };
}

// Every artifact list and every key mask must be exactly as expected.
void ExpectTables(const AssignmentCase& c) {
    // Checks every artifact and every lock, not only those named in the case, so a stray leftover
    // entry anywhere fails. An artifact or lock that is absent from the maps must be empty or 0.
    for (int a = 0; a < ARTIFACT_COUNT; a++) {
        auto it = c.lists.find(a);
        std::vector<int> want = it == c.lists.end() ? std::vector<int>{} : it->second;
        EXPECT_EQ(LockList(a), want) << c.name << ": artifact " << a;
    }
    for (int l = 0; l < LOCKED_DESIGN_COUNT; l++) {
        auto it = c.masks.find(l);
        unsigned want = it == c.masks.end() ? 0u : it->second;
        EXPECT_EQ(lockedKeyMasks[l], want) << c.name << ": lock " << l;
    }
}

TEST_F(DesignLibraryTest, AssignmentParserCases) {
    for (const AssignmentCase& c : AssignmentCases()) {
        // Something left over from an earlier parse must not survive.
        ParseLockAssignments("artifact.gilded_eye = mimic_seed\nlock.mimic_seed = dragonfang\n");
        ParseLockAssignments(c.text.c_str());
        // The loaded flag is set even for empty text or text that is all comments.
        EXPECT_TRUE(assignmentsLoaded);
        ExpectTables(c);
    }
}

TEST_F(DesignLibraryTest, TheFileReaderCutsLinesLikeTheBufferParser) {
    for (const AssignmentCase& c : AssignmentCases()) {
        WriteFile("assignments.txt", c.text);
        // Clears the previous case's tables. The load must report success for every case, even
        // empty text, because the file exists. The long-line cases show that the file reader
        // splits at the same 511-character points as the buffer parser.
        ResetDesignLibrary();
        EXPECT_TRUE(LoadLockAssignmentsFrom("assignments.txt")) << c.name;
        ExpectTables(c);
    }
}

TEST_F(DesignLibraryTest, AssignmentFileIsReadOncePerRun) {
    // Missing file: loaded, nothing listed, no keys.
    EXPECT_EQ(ArtifactLockOptionCount(5), 0);
    EXPECT_TRUE(assignmentsLoaded);
    // An explicit load from a missing path reports failure.
    EXPECT_FALSE(LoadLockAssignmentsFrom("no/such/file.txt"));
    EXPECT_EQ(LockedObjectAssignedKeys(1), 0u);

    // The file appears: not read again until the next run clears the flag.
    WriteFile(LOCK_ASSIGNMENTS_PATH, "artifact.storm_core = chain_vault\nlock.chain_vault = moonveil\n");
    EXPECT_EQ(ArtifactLockOptionCount(5), 0);
    // With the flag cleared, the next lookup reads the file: storm_core gets the single lock
    // chain_vault (1), which moonveil (key bit 5) opens.
    assignmentsLoaded = false;
    EXPECT_EQ(ArtifactLockOptionCount(5), 1);
    EXPECT_EQ(ArtifactLockOptionAt(5, 0), 1);
    EXPECT_EQ(LockedObjectAssignedKeys(1), 1u << 5);

    // A changed file is only seen after the flag is cleared again.
    WriteFile(LOCK_ASSIGNMENTS_PATH, "lock.chain_vault = jadeeye\n");
    EXPECT_EQ(LockedObjectAssignedKeys(1), 1u << 5);
    assignmentsLoaded = false;
    // The reload replaces both tables. The new file has no artifact line, so storm_core's list
    // becomes empty again, while chain_vault's mask becomes jadeeye, bit 0.
    EXPECT_EQ(LockedObjectAssignedKeys(1), 1u);
    EXPECT_EQ(ArtifactLockOptionCount(5), 0);
}

// Random mutations of the committed assignment file: no crash, tables within bounds,
// and the file reader agrees with the buffer parser.
TEST_F(DesignLibraryTest, AssignmentParserSurvivesMutatedText) {
    const std::string base = CommittedFile("artifact_lock_assignments.txt");
    ASSERT_FALSE(base.empty());
    // The alphabet mixes id characters with the characters the parser splits on (=, comma, #, ;,
    // space, tab, CR, LF), digits and one non-ASCII byte.
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz_.,=#; \t\r\n0123456789\xff";
    // A fixed seed makes every run try the same mutations, so an iteration number in a failure
    // message can be reproduced.
    std::mt19937 rng(20240611u);
    for (int iter = 0; iter < 3000; iter++) {
        std::string s = base;
        // Between 1 and 40 edits per iteration. The loop stops early if an edit empties the text,
        // because rng() % s.size() needs a non-empty string.
        int edits = 1 + (int)(rng() % 40);
        for (int e = 0; e < edits && !s.empty(); e++) {
            size_t at = rng() % s.size();
            switch (rng() % 6) {
                case 0: s[at] = alphabet[rng() % alphabet.size()]; break;
                // std::string::erase clamps a count that runs past the end, so a cut near the end
                // just shortens the text.
                case 1: s.erase(at, 1 + rng() % 30); break;
                // Runs of up to 700 repeated characters can exceed the 511-character piece length,
                // which exercises the long-line splitting.
                case 2: s.insert(at, std::string(1 + rng() % 700, alphabet[rng() % alphabet.size()])); break;
                case 3: s.insert(at, s.substr(rng() % s.size(), rng() % 200)); break;
                case 4: s.resize(at); break;
                // Any byte value, including 0, which ends the C string the buffer parser sees.
                default: s[at] = (char)(rng() % 256); break;
            }
        }
        ParseLockAssignments(s.c_str());
        for (int a = 0; a < ARTIFACT_COUNT; a++) {
            int n = artifactLockChoiceCount[a];
            // Whatever the input, each list must hold 0 to LOCKED_DESIGN_COUNT entries and each
            // entry must be a valid lock index. The seen bitmask catches any lock listed twice.
            ASSERT_GE(n, 0);
            ASSERT_LE(n, LOCKED_DESIGN_COUNT);
            unsigned seen = 0;
            for (int i = 0; i < n; i++) {
                int lock = artifactLockChoices[a][i];
                ASSERT_GE(lock, 0);
                ASSERT_LT(lock, LOCKED_DESIGN_COUNT);
                ASSERT_FALSE(seen & (1u << lock)) << "lock listed twice";
                seen |= 1u << lock;
            }
        }
        // Masks may only use bits 0 to 14.
        for (int l = 0; l < LOCKED_DESIGN_COUNT; l++) ASSERT_LT(lockedKeyMasks[l], 0x8000u);
        // Every 100th iteration the file reader is checked against the buffer parser. The tables
        // are copied first, because loading the file overwrites them.
        if (iter % 100 == 0) {
            int counts[ARTIFACT_COUNT];
            unsigned masks[LOCKED_DESIGN_COUNT];
            memcpy(counts, artifactLockChoiceCount, sizeof counts);
            memcpy(masks, lockedKeyMasks, sizeof masks);
            // The buffer parser stops at a NUL byte, the file reader at the end of the file.
            std::string upToNul = s.substr(0, strlen(s.c_str()));
            WriteFile("mutated.txt", upToNul);
            LoadLockAssignmentsFrom("mutated.txt");
            EXPECT_EQ(0, memcmp(counts, artifactLockChoiceCount, sizeof counts)) << "iteration " << iter;
            EXPECT_EQ(0, memcmp(masks, lockedKeyMasks, sizeof masks)) << "iteration " << iter;
        }
    }
}

// ---- Ratings file ---------------------------------------------------------------------

struct RatingsCase {
    const char* name;
    const char* text;  // nullptr: no ratings file
    std::vector<int> pictures;
    std::vector<int> playable;  // every other artifact is not
};

TEST_F(DesignLibraryTest, RatingsRules) {
    // 155 spaces plus "9 ACCEPTED" is 165 characters. The first 159-character piece ends with "9
    // AC", so artifact 9 never gets its ACCEPTED word.
    std::string longLine = std::string(155, ' ') + "9 ACCEPTED\n";
    // With no file, only artifacts 0 to 4 are in play. With a file, an artifact is in play only if
    // a line gives it ACCEPTED or MAYBE/FIX, and artifacts 5 and up also need artifact_NN.png. 18
    // and -1 are out of range. A number without a word is skipped, and so is a line that starts
    // with the word. Text after the word is ignored, and a word longer than 23 characters is cut,
    // so it no longer matches.
    const RatingsCase CASES[] = {
        {"no file: the five built-in designs", nullptr, {}, {0, 1, 2, 3, 4}},
        {"no file ignores pictures", nullptr, {5, 12}, {0, 1, 2, 3, 4}},
        {"accepted without its picture", "12 ACCEPTED\n", {}, {}},
        {"accepted with its picture", "12 ACCEPTED\n", {12}, {12}},
        {"built-in designs need no picture", "0 ACCEPTED\n4 MAYBE/FIX\n", {}, {0, 4}},
        {"any other word takes a built-in design out", "0 ACCEPTED\n1 ACCEPTED\n2 ACCEPTED\n3 REJECTED\n4 ACCEPTED\n",
         {}, {0, 1, 2, 4}},
        {"words are exact", "1 accepted\n2 ACCEPTED!\n3 MAYBE\n5 MAYBE/FIX\n", {5}, {5}},
        {"unmentioned artifacts stay out", "0 ACCEPTED\n", {}, {0}},
        {"out-of-range and malformed lines", "18 ACCEPTED\n-1 ACCEPTED\n7\nACCEPTED 3\n# 2 ACCEPTED\n1 ACCEPTED trailing\n",
         {7}, {1}},
        {"a later line replaces an earlier one", "6 ACCEPTED\n6 REJECTED\n8 REJECTED\n8 ACCEPTED\n", {6, 8}, {8}},
        {"a long word is cut at 23 characters", "2 ACCEPTEDACCEPTEDACCEPTEDACCEPTED\n", {}, {}},
        {"empty file", "", {}, {}},
    };
    for (const RatingsCase& c : CASES) {
        // Removing the whole assets folder for each row keeps one row's pictures and ratings from
        // counting for the next.
        std::filesystem::remove_all("assets");
        std::filesystem::create_directories("assets/design_library");
        if (c.text) WriteFile(ARTIFACT_RATINGS_PATH, c.text);
        for (int a : c.pictures) {
            char path[96];
            // A two-digit, zero-padded index, for example artifact_05.png for artifact 5.
            snprintf(path, sizeof path, "assets/design_library/artifact_%02d.png", a);
            WriteFile(path, "png");
        }
        // The reset clears the loaded flag, so the first ArtifactDesignPlayable call reads this
        // row's ratings file afresh.
        ResetDesignLibrary();
        for (int a = 0; a < ARTIFACT_COUNT; a++) {
            bool want = std::find(c.playable.begin(), c.playable.end(), a) != c.playable.end();
            EXPECT_EQ(ArtifactDesignPlayable(a), want) << c.name << ": artifact " << a;
        }
        EXPECT_TRUE(artifactRatingsLoaded);
        // The buffer parser gives the same answer for the same text and pictures.
        if (c.text) {
            // The pictures written above are still on disk, so the buffer parser is checked
            // against the same pictures as the file path.
            ParseArtifactRatings(c.text);
            for (int a = 0; a < ARTIFACT_COUNT; a++) {
                bool want = std::find(c.playable.begin(), c.playable.end(), a) != c.playable.end();
                EXPECT_EQ(artifactPlayable[a], want) << c.name << " (buffer): artifact " << a;
            }
        }
    }
    // Lines longer than 159 characters are read in pieces: the rating word is cut off.
    WriteFile(ARTIFACT_RATINGS_PATH, longLine);
    WriteFile("assets/design_library/artifact_09.png", "png");
    ResetDesignLibrary();
    EXPECT_FALSE(ArtifactDesignPlayable(9));
}

TEST_F(DesignLibraryTest, RatingsAreReadOncePerProgramRun) {
    WriteFile(ARTIFACT_RATINGS_PATH, "3 ACCEPTED\n");
    EXPECT_TRUE(ArtifactDesignPlayable(3));
    EXPECT_FALSE(ArtifactDesignPlayable(0));
    WriteFile(ARTIFACT_RATINGS_PATH, "0 ACCEPTED\n");
    // Clearing only the assignments flag leaves artifactRatingsLoaded set, so the rewritten file
    // is ignored: 3 stays in play and 0 stays out.
    assignmentsLoaded = false;  // a new run does not read the ratings again
    EXPECT_TRUE(ArtifactDesignPlayable(3));
    EXPECT_FALSE(ArtifactDesignPlayable(0));
}

TEST_F(DesignLibraryTest, RatingsParserSurvivesMutatedText) {
    const std::string base = CommittedFile("artifact_ratings.txt");
    ASSERT_FALSE(base.empty());
    // Digits, signs and the letters of ACCEPTED and MAYBE/FIX, so mutations can both build and
    // break rating words.
    const std::string alphabet = "0123456789 -+\n\r\tACEPTDMYBFIX/#x";
    std::mt19937 rng(77u);
    for (int iter = 0; iter < 3000; iter++) {
        std::string s = base;
        int edits = 1 + (int)(rng() % 30);
        for (int e = 0; e < edits && !s.empty(); e++) {
            size_t at = rng() % s.size();
            switch (rng() % 4) {
                case 0: s[at] = alphabet[rng() % alphabet.size()]; break;
                case 1: s.erase(at, 1 + rng() % 10); break;
                case 2: s.insert(at, std::string(1 + rng() % 300, alphabet[rng() % alphabet.size()])); break;
                default: s[at] = (char)(rng() % 256); break;
            }
        }
        ParseArtifactRatings(s.c_str());
        ASSERT_TRUE(artifactRatingsLoaded);
        // No pictures in this folder: only the built-in designs can be in play.
        for (int a = 5; a < ARTIFACT_COUNT; a++) ASSERT_FALSE(artifactPlayable[a]);
    }
}

// ---- Lookups -----------------------------------------------------------------------------

TEST_F(DesignLibraryTest, LookupsOutOfRange) {
    // ember_crown is artifact 0, so artifact 0 gets the single lock chain_vault (1), and lock 1
    // gets starforge; the valid lookups below rely on this.
    ParseLockAssignments("artifact.ember_crown = chain_vault\nlock.chain_vault = starforge\n");
    for (int bad : {-1000, -1, ARTIFACT_COUNT, 1000}) {
        EXPECT_EQ(ArtifactLockOptionCount(bad), 0) << bad;
        EXPECT_EQ(ArtifactLockOptionAt(bad, 0), -1) << bad;
        EXPECT_FALSE(ArtifactAppearsInLocation(bad, true)) << bad;
        EXPECT_FALSE(ArtifactAppearsInLocation(bad, false)) << bad;
        EXPECT_FALSE(ArtifactDesignPlayable(bad)) << bad;
    }
    // Artifact 0's list has one entry, so only position 0 exists; -1, 1 and 16 all give -1.
    for (int i : {-1, 1, 16}) EXPECT_EQ(ArtifactLockOptionAt(0, i), -1) << i;
    EXPECT_EQ(ArtifactLockOptionAt(0, 0), 1);
    for (int bad : {-1, LOCKED_DESIGN_COUNT, 99}) {
        EXPECT_EQ(LockedObjectAssignedKeys(bad), 0u) << bad;
        EXPECT_STREQ(LockedObjectDisplayName(bad), "Unknown lock") << bad;
    }
    for (int bad : {-1, UNIVERSAL_KEY_COUNT, 99}) EXPECT_STREQ(UniversalKeyDisplayName(bad), "Unknown key") << bad;
    EXPECT_STREQ(LockedObjectDisplayName(7), "Abyssal Treasure Pod");
    EXPECT_STREQ(UniversalKeyDisplayName(13), "Warden's Oath");
    // A null id or a null table gives -1 instead of a match, and trimming null returns null.
    EXPECT_EQ(FindAssignmentId(nullptr, lockedAssignmentIds, LOCKED_DESIGN_COUNT), -1);
    EXPECT_EQ(FindAssignmentId("chain_vault", nullptr, 0), -1);
    EXPECT_EQ(TrimAssignmentText(nullptr), nullptr);
}

TEST_F(DesignLibraryTest, AliasesBelongToTheirOwnTables) {
    // Each alias is known only in its own table: there it maps to index 0, and in every other
    // table it gives -1.
    EXPECT_EQ(FindAssignmentId("original_chest_motif", lockedAssignmentIds, LOCKED_DESIGN_COUNT), 0);
    EXPECT_EQ(FindAssignmentId("tutorial_book_key", keyAssignmentIds, UNIVERSAL_KEY_COUNT), 0);
    EXPECT_EQ(FindAssignmentId("original_chest_motif", keyAssignmentIds, UNIVERSAL_KEY_COUNT), -1);
    EXPECT_EQ(FindAssignmentId("tutorial_book_key", lockedAssignmentIds, LOCKED_DESIGN_COUNT), -1);
    EXPECT_EQ(FindAssignmentId("original_chest_motif", artifactAssignmentIds, ARTIFACT_COUNT), -1);
    EXPECT_EQ(FindAssignmentId("tide_pearl", artifactAssignmentIds, ARTIFACT_COUNT), 17);
    // Matching is exact, and the lookup itself does not trim the trailing space.
    EXPECT_EQ(FindAssignmentId("tide_pearl ", artifactAssignmentIds, ARTIFACT_COUNT), -1);
}

TEST_F(DesignLibraryTest, TrimCutsWhiteSpaceInPlace) {
    const struct {
        const char* in;
        const char* out;
    } CASES[] = {{"", ""}, {"   ", ""}, {" a b ", "a b"}, {"\t\r\nx\v\f", "x"}, {"x", "x"}, {"\xe9 ", "\xe9"}};
    // Every C whitespace character is cut from both ends, inner spaces stay, and a non-ASCII byte
    // is kept as text.
    for (const auto& c : CASES) {
        char buf[32];
        // Copied into a writable buffer, because the trim writes into the text it is given and the
        // literals cannot be changed.
        snprintf(buf, sizeof buf, "%s", c.in);
        EXPECT_STREQ(TrimAssignmentText(buf), c.out) << "'" << c.in << "'";
    }
}

// ---- The committed files ---------------------------------------------------------------------

// Every id written in the committed assignment file is a known one (a typo would
// silently drop a lock or a key).
TEST_F(DesignLibraryTest, CommittedAssignmentsNameOnlyKnownIds) {
    std::string text = CommittedFile("artifact_lock_assignments.txt");
    ASSERT_FALSE(text.empty());
    // strtok writes NULs into its input, so it works on a NUL-terminated copy. It also skips empty
    // lines, because it merges consecutive newlines.
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    int lines = 0;
    for (char* line = strtok(buf.data(), "\n"); line; line = strtok(nullptr, "\n")) {
        std::string s = line;
        size_t first = s.find_first_not_of(" \t\r");
        // Blank lines, and lines whose first non-space character is # or ;, are comments, as in
        // the parser cases.
        if (first == std::string::npos || s[first] == '#' || s[first] == ';') continue;
        size_t eq = s.find('=');
        ASSERT_NE(eq, std::string::npos) << s;
        auto trim = [](std::string t) {
            size_t a = t.find_first_not_of(" \t\r"), b = t.find_last_not_of(" \t\r");
            return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
        };
        std::string key = trim(s.substr(0, eq));
        bool artifact = key.rfind("artifact.", 0) == 0;
        ASSERT_TRUE(artifact || key.rfind("lock.", 0) == 0) << key;
        // 9 and 5 are the lengths of "artifact." and "lock.".
        std::string id = key.substr(artifact ? 9 : 5);
        // The id on an artifact line must be an artifact id; the id on a lock line must be a lock
        // id.
        EXPECT_GE(artifact ? FindAssignmentId(id.c_str(), artifactAssignmentIds, ARTIFACT_COUNT)
                           : FindAssignmentId(id.c_str(), lockedAssignmentIds, LOCKED_DESIGN_COUNT),
                  0)
            << id;
        std::string value = s.substr(eq + 1);
        size_t start = 0;
        // Looping while start <= size also checks the item after the last comma. A trailing comma
        // or a blank item gives an empty id, which fails the lookup.
        while (start <= value.size()) {
            size_t comma = value.find(',', start);
            std::string item = trim(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            // Items on artifact lines must be locks; items on lock lines must be keys.
            EXPECT_GE(artifact ? FindAssignmentId(item.c_str(), lockedAssignmentIds, LOCKED_DESIGN_COUNT)
                               : FindAssignmentId(item.c_str(), keyAssignmentIds, UNIVERSAL_KEY_COUNT),
                      0)
                << key << ": '" << item << "'";
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        lines++;
    }
    // Exactly one line for each artifact and each lock.
    EXPECT_EQ(lines, ARTIFACT_COUNT + LOCKED_DESIGN_COUNT);
}

// Every artifact is guarded by locks that some key opens, every design and
// every key is used, and the portal seal has keys: every artifact can be found.
TEST_F(DesignLibraryTest, CommittedAssignmentsLetEveryArtifactBeFound) {
    // Parses the committed text directly, so no assignment file in the working directory is
    // involved.
    ParseLockAssignments(CommittedFile("artifact_lock_assignments.txt").c_str());
    unsigned locksUsed = 0, keysUsed = 0;
    for (int a = 0; a < ARTIFACT_COUNT; a++) {
        // Each artifact must be guarded by at least two locks.
        EXPECT_GE(ArtifactLockOptionCount(a), 2) << ARTIFACT_NAME[a];
        for (int i = 0; i < ArtifactLockOptionCount(a); i++) {
            int lock = ArtifactLockOptionAt(a, i);
            locksUsed |= 1u << lock;
            EXPECT_NE(LockedObjectAssignedKeys(lock), 0u) << ARTIFACT_NAME[a] << " behind " << lockedNames[lock];
        }
    }
    for (int l = 0; l < LOCKED_DESIGN_COUNT; l++) keysUsed |= LockedObjectAssignedKeys(l);
    // 0xFFFF has all 16 lock bits and 0x7FFF all 15 key bits. So every lock design guards some
    // artifact, and every key opens some lock.
    EXPECT_EQ(locksUsed, 0xFFFFu);
    EXPECT_EQ(keysUsed, 0x7FFFu);
    EXPECT_NE(LockedObjectAssignedKeys(14), 0u) << "the portal seal needs keys";
}

TEST_F(DesignLibraryTest, CommittedRatingsPutEveryArtifactInPlayWithItsPicture) {
    // Pictures for artifacts 5 to 17 are written into the temporary directory, because those
    // artifacts need a picture to be in play; 0 to 4 need none.
    for (int a = 5; a < ARTIFACT_COUNT; a++) {
        char path[96];
        snprintf(path, sizeof path, "assets/design_library/artifact_%02d.png", a);
        WriteFile(path, "png");
    }
    ParseArtifactRatings(CommittedFile("artifact_ratings.txt").c_str());
    // Every artifact must be rated ACCEPTED or MAYBE/FIX in the committed file.
    for (int a = 0; a < ARTIFACT_COUNT; a++) EXPECT_TRUE(artifactPlayable[a]) << ARTIFACT_NAME[a];
}

TEST_F(DesignLibraryTest, CommittedCoinPileSelectionIsInRange) {
    int n = -1;
    // sscanf must read one integer from the start of the file, and the value must lie in 0..7.
    ASSERT_EQ(sscanf(CommittedFile("coin_pile_selected.txt").c_str(), "%d", &n), 1);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 7);
}

}  // namespace
