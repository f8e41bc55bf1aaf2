// The committed replays: runs the soak bot recorded (main, seeded and
// challenge runs, special floors, a boss, a side room and a vault, deaths and
// clears). Each must replay to its recorded result and world; a change that
// alters play fails here. scripts/update_replay_corpus.sh records them again
// on purpose and prints the difference of the results.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/replay_file.h"
#include "core/save_file.h"
#include "game/game.h"
#include "game/replay.h"
#include "secrets/design_library.h"

namespace fs = std::filesystem;

namespace {

TEST(ReplayCorpusTest, EveryCommittedReplayPlaysToItsRecordedResult) {
    const fs::path dir = fs::path(UMBRAFELL_SOURCE_DIR) / "tests" / "game" / "data" / "replays";
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".ufr") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no replays in " << dir << " (scripts/update_replay_corpus.sh records them)";

    // Locks, keys and artifacts follow the design library the game ships, so
    // the replays play where the game runs: the build's folder with its assets.
    // Nothing is saved there.
    char oldCwd[4096];
    ASSERT_NE(getcwd(oldCwd, sizeof oldCwd), nullptr);
    ASSERT_EQ(chdir(UMBRAFELL_GAME_DIR), 0);
    static char buf[REPLAY_FILE_MAX];
    static ReplayFile f;
    for (const fs::path& p : files) {
        char why[REPLAY_WHY_MAX] = "";
        ASSERT_TRUE(ReplayRead(p.string().c_str(), buf, sizeof buf, &f, why, sizeof why)) << why;
        GameResetForTests();
        ResetDesignLibrary();
        SaveFilesSetEnabled(false);
        ReplayResult got;
        bool same = ReplayVerify(&f, &got);
        char a[192], b[192];
        ReplayFormatResult(f.result, a, sizeof a);
        ReplayFormatResult(got, b, sizeof b);
        EXPECT_TRUE(same) << p.filename().string() << "\n  recorded: " << a << "\n  replayed: " << b
                          << "\nIf play changed on purpose, run scripts/update_replay_corpus.sh and review the diff.";

        // The same run played differently fails: other steps from a third of the way in.
        static unsigned char changedBytes[REPLAY_STREAM_MAX];
        ReplayFile changed = f;
        ReplayStreamInit(&changed.stream, changedBytes, sizeof changedBytes);
        ReplayStream in = f.stream;
        ReplayStreamRewind(&in);
        ReplayFrame fr;
        const int from = f.stream.frames / 3;
        for (int i = 0; ReplayStreamNext(&in, &fr); i++) {
            if (i >= from && !(fr.bits & RB_PAUSED)) {
                unsigned moves = fr.bits & 0xFu;  // turned a quarter, or a walk where it stood
                unsigned other = moves ? ((moves << 1) | (moves >> 3)) & 0xFu : (unsigned)RB_MOVE_UP << (i / 15 % 4);
                fr.bits = (fr.bits & ~0xFu) | other;
            }
            ASSERT_TRUE(ReplayStreamAppend(&changed.stream, fr));
        }
        GameResetForTests();
        ResetDesignLibrary();
        SaveFilesSetEnabled(false);
        EXPECT_FALSE(ReplayVerify(&changed, &got))
            << p.filename().string() << ": other steps replayed to the same result";
    }
    SaveFilesSetEnabled(true);
    GameResetForTests();
    ResetDesignLibrary();
    ASSERT_EQ(chdir(oldCwd), 0);
}

}  // namespace
