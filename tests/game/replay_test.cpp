// Replays: the packed frames, the file and its reader, recording a run played
// through the frame loop, verifying it, the folder's limits, and watching
// leaving every statistic, balance and record as it was.
#include <gtest/gtest.h>
#include <raylib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/collection.h"
#include "core/play_rng.h"
#include "core/replay_file.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/lock_table.h"
#include "game/game.h"
#include "game/replay.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "support/script.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// ---- Frames --------------------------------------------------------------------------

// Frames of a test stream made by a rule for frame i.
struct StreamCase {
    const char* name;
    int frames;
    ReplayFrame (*make)(int i);
    size_t maxBytes;  // the packed size stays within this
};

const StreamCase STREAM_CASES[] = {
    {"a steady minute at 60 frames per second", 3600, [](int) { return ReplayFrame{1.0f / 60.0f, 0u}; }, 64},
    {"a minute of quantized jitter and walking", 3600,
     [](int i) {
         return ReplayFrame{ReplayQuantizeDt(0.0166f + 0.0001f * (float)(i % 3)),
                            (i / 40) % 2 ? (unsigned)RB_MOVE_UP << ((i / 80) % 4) : 0u};
     },
     4 * 3600},
    {"long steps and raw floats", 200,
     [](int i) { return ReplayFrame{i % 7 == 0 ? 2.5f : (i % 5 == 0 ? 0.0123456f : ReplayQuantizeDt(0.001f * i)), 0u}; },
     200 * 6},
    {"every bit", 500,
     [](int i) { return ReplayFrame{0.02f, (unsigned)(i * 2654435761u) & RB_ALL}; }, 500 * 6},
};

TEST(ReplayStreamTest, FramesComeBackExactlyAndUnchangedFramesCostAlmostNothing) {
    static unsigned char buf[1 << 16];
    for (const StreamCase& c : STREAM_CASES) {
        SCOPED_TRACE(c.name);
        ReplayStream s;
        ReplayStreamInit(&s, buf, sizeof buf);
        for (int i = 0; i < c.frames; i++) ASSERT_TRUE(ReplayStreamAppend(&s, c.make(i)));
        EXPECT_EQ(s.frames, c.frames);
        EXPECT_LE(s.len, c.maxBytes);
        ReplayStreamRewind(&s);
        ReplayFrame f;
        for (int i = 0; i < c.frames; i++) {
            ASSERT_TRUE(ReplayStreamNext(&s, &f)) << "frame " << i;
            ReplayFrame want = c.make(i);
            ASSERT_EQ(f.dt, want.dt) << "frame " << i;
            ASSERT_EQ(f.bits, want.bits) << "frame " << i;
        }
        EXPECT_FALSE(ReplayStreamNext(&s, &f));
    }
}

TEST(ReplayStreamTest, AFullBufferRefusesTheFrameAndKeepsWhatItHas) {
    unsigned char buf[8];
    ReplayStream s;
    ReplayStreamInit(&s, buf, sizeof buf);
    int added = 0;
    for (int i = 0; i < 20; i++)
        if (ReplayStreamAppend(&s, ReplayFrame{0.01f * (float)(i + 1), (unsigned)i & 0xF})) added++;
    EXPECT_LT(added, 20);
    EXPECT_EQ(s.frames, added);
    ReplayStreamRewind(&s);
    ReplayFrame f;
    int read = 0;
    while (ReplayStreamNext(&s, &f)) read++;
    EXPECT_EQ(read, added);
}

// ---- Files ---------------------------------------------------------------------------

// A small replay with every header field set.
struct SampleReplay {
    unsigned char bytes[4096];
    ReplayFile f;
    SampleReplay() {
        memset(&f, 0, sizeof f);
        ReplayHeader& h = f.header;
        h.version = REPLAY_FORMAT_VERSION;
        strcpy(h.game, "1.7");
        h.kind = 2;
        h.seed = 0xDEADBEEFu;
        h.seedSource = 2;
        h.challenge = 0;
        h.stage = 1;
        h.playSeed = 12345;
        h.clockStart = 12.345678901;
        for (int i = 0; i < REPLAY_UPGRADES; i++) h.upgrades[i] = i % 4;
        h.perkSlots = 3;
        h.perkMagnet = 1;
        h.artifactsOwned = 0x20005;
        h.locksDiscovered = 0x8001;
        h.keys[3] = 9;
        h.artifactSerial = 7;
        h.secretChance = 12;
        h.portalChance = 100;
        h.enemiesOn = 1;
        f.result = {4, 321, 61234, "lava", 0x0123456789abcdefull};
        ReplayStreamInit(&f.stream, bytes, sizeof bytes);
        for (int i = 0; i < 300; i++)
            ReplayStreamAppend(&f.stream, ReplayFrame{ReplayQuantizeDt(0.0167f), i > 100 ? (unsigned)RB_MOVE_UP : 0u});
    }
    std::string Text() const {
        static char buf[8192];
        size_t n = ReplayFormat(&f, buf, sizeof buf);
        return std::string(buf, n);
    }
};

// ReplayParse fills the header, result and stream from the text that ReplayFormat wrote, and the
// header is compared byte for byte, so every field, including clockStart's full double, must
// survive the text form unchanged.
TEST(ReplayFileTest, AWrittenReplayReadsBackWhole) {
    SampleReplay s;
    std::string text = s.Text();
    ASSERT_FALSE(text.empty());
    ReplayFile back;
    char why[REPLAY_WHY_MAX] = "";
    ASSERT_TRUE(ReplayParse(text.data(), text.size(), &back, why, sizeof why)) << why;
    // This byte comparison only holds because the SampleReplay constructor zeroed the whole
    // ReplayFile first, so unset fields and padding are zero on both sides.
    EXPECT_EQ(0, memcmp(&back.header, &s.f.header, sizeof back.header));
    EXPECT_EQ(back.result.coins, 321);
    EXPECT_STREQ(back.result.cause, "lava");
    EXPECT_EQ(back.result.worldHash, 0x0123456789abcdefull);
    EXPECT_EQ(back.stream.frames, 300);
    ReplayFrame f;
    int n = 0;
    while (ReplayStreamNext(&back.stream, &f)) n++;
    EXPECT_EQ(n, 300);
}

TEST(ReplayFileTest, DamagedCutAndNewerFilesAreRefusedWithAClearReason) {
    SampleReplay s;
    std::string good = s.Text();
    // Builds a broken file by replacing the first occurrence of one line in the good text. The
    // EXPECT_NE fails if the sample no longer contains that line, so a case can never quietly test
    // the unchanged file.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    };
    // reason is a piece of text that the refusal's why must contain, not the whole message.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "empty"},
        {"another file", "[settings]\nvolume 3\n", "not a replay file"},
        {"a newer format", with("UMBRAFELL REPLAY 1", "UMBRAFELL REPLAY 7"), "newer version of the game"},
        {"a damaged format number", with("UMBRAFELL REPLAY 1", "UMBRAFELL REPLAY x"), "format number"},
        {"an upgrade level out of range", with("upgrades 0 1 2 3 0 1", "upgrades 0 1 2 9 0 1"), "upgrade levels"},
        {"an unknown run kind", with("kind 2", "kind 5"), "run kind"},
        {"a missing line", with("serial 7\n", ""), "line"},
        {"more frames announced", with("frames 300", "frames 301"), "frames are damaged"},
        {"fewer bytes than announced", good.substr(0, good.size() - 20), "cut short"},
        {"no end", with("\nend\n", "\nEND\n"), "do not end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayFile r;
        char why[REPLAY_WHY_MAX] = "";
        EXPECT_FALSE(ReplayParse(c.text.data(), c.text.size(), &r, why, sizeof why));
        EXPECT_NE(std::string(why).find(c.reason), std::string::npos) << why;
    }
    // Every cut of the file is refused, each with a reason.
    for (size_t n = 0; n < good.size(); n++) {
        ReplayFile r;
        char why[REPLAY_WHY_MAX] = "";
        // Each prefix, from the empty one up to one byte short of the whole file, must be refused
        // with a non-empty reason. So even losing the last byte of the end marker is caught.
        ASSERT_FALSE(ReplayParse(good.data(), n, &r, why, sizeof why)) << "cut at " << n;
        ASSERT_NE(why[0], '\0') << "cut at " << n;
    }
}

TEST(ReplayFileTest, AMissingFileAndAFolderAreReportedByPath) {
    static char buf[REPLAY_FILE_MAX];
    ReplayFile r;
    char why[REPLAY_WHY_MAX] = "";
    // The reason for a missing file must name its path. The second read checks that a folder
    // ending in .ufr is refused too.
    EXPECT_FALSE(ReplayRead("no_such_replay.ufr", buf, sizeof buf, &r, why, sizeof why));
    EXPECT_NE(std::string(why).find("no_such_replay.ufr"), std::string::npos) << why;
    // The folder is made relative to the working directory and removed again afterwards.
    fs::create_directories("a_folder.ufr");
    EXPECT_FALSE(ReplayRead("a_folder.ufr", buf, sizeof buf, &r, why, sizeof why));
    fs::remove_all("a_folder.ufr");
}

// ---- Recording, verifying and watching ---------------------------------------------------

class ReplayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starting from an empty Debug folder gives each test empty saves and an empty replay
        // folder. This also keeps run numbering and the twenty-run limit independent of earlier
        // tests.
        fs::remove_all("Debug");
        fs::create_directories("Debug/saves");
        GameResetForTests();
        skip_play_anim = true;
        exit_warning = false;
    }
    void TearDown() override {
        GameResetForTests();
        fs::remove_all("Debug");
    }

    // Plays a run from the home page: walks, picks slots with the wheel, uses
    // items, pauses and resumes with odd frame times, and leaves from the pause
    // menu (or dies on the way). Returns the replay written.
    static std::string PlayARun(unsigned walkSeed) {
        // If the previous run ended in death, the game idles and Q is pressed, so the Enter below
        // starts a fresh run from the home page.
        if (gs == GS_DEAD) {
            IdleGame(30);
            StepGame(ScriptFrame{}.Press(KEY_Q));
        }
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        EXPECT_EQ(gs, GS_PLAY);
        const int KEYS[4] = {KEY_W, KEY_A, KEY_S, KEY_D};
        unsigned r = walkSeed;
        for (int i = 0; i < 900 && (gs == GS_PLAY || gs == GS_CLEARED || gs == GS_PAUSE); i++) {
            // A linear congruential step. Each walkSeed gives its own sequence of walk keys,
            // picked from bits 16 and up, and number keys, picked from bits 8 and up.
            r = r * 1103515245u + 12345u;
            ScriptFrame f;
            if (gs == GS_PAUSE) {
                f.Press(KEY_ESCAPE);
            } else if (gs == GS_CLEARED) {
                f.Press(KEY_ENTER);
            } else {
                f.Hold(KEYS[(r >> 16) % 4]);
                // Periodic actions: the wheel every 97 frames, Space every 131 and a number key 1
                // to 5 every 157. Escape every 211 frames pauses the run, and the pause branch
                // above resumes it on the next frame.
                if (i % 97 == 0) f.Wheel(1.0f);
                if (i % 131 == 0) f.Press(KEY_SPACE);
                if (i % 157 == 0) f.Press(KEY_ONE + (int)((r >> 8) % 5));
                if (i % 211 == 0) f.Press(KEY_ESCAPE);
            }
            // Every fifth frame lasts 0.0234 s instead of 1/60 s, so the recording has to carry
            // uneven frame times for the replay to match.
            StepGame(f, i % 5 == 0 ? 0.0234f : 1.0f / 60.0f);
        }
        // A run still going after 900 frames is left through the pause menu, so every call ends
        // with a written replay.
        if (gs == GS_PLAY) {
            StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
            StepGame(ScriptFrame{}.Press(KEY_Q));
        }
        EXPECT_TRUE(gs == GS_MENU || gs == GS_DEAD) << gs;
        // Recording must have stopped once the run ended. The returned path is the replay that run
        // wrote.
        EXPECT_FALSE(ReplayRecording());
        return replayLastRunPath;
    }
};

TEST_F(ReplayRunTest, RunsPlayedThroughTheFrameLoopReplayToTheSameResult) {
    int frames = 0;
    for (unsigned walk = 1; walk <= 6; walk++) {
        SCOPED_TRACE(walk);
        std::string path = PlayARun(walk * 7919u);
        ASSERT_FALSE(path.empty());
        // The live result is taken right after the run, before the replay or the changes below can
        // touch game state.
        ReplayResult live = ReplayCurrentResult();

        static char buf[REPLAY_FILE_MAX];
        static ReplayFile f;
        char why[REPLAY_WHY_MAX] = "";
        ASSERT_TRUE(ReplayRead(path.c_str(), buf, sizeof buf, &f, why, sizeof why)) << why;
        EXPECT_EQ(f.result.worldHash, live.worldHash);
        frames += f.stream.frames;

        // Everything else in the game differs while the replay runs: another
        // particle setting, other random draws, another window.
        int gsLive = gs;
        SaveFilesSetEnabled(false);
        // Particle density, the play RNG, 37*walk effect-RNG draws and the window size all differ
        // from the recording. If the replay depended on any of them, ReplayVerify would fail.
        par_density = (int)(walk % 3);
        PlayRngSeed(999 + walk);
        for (unsigned i = 0; i < 37 * walk; i++) FxRand(0, 9);
        RawInputSet(RawInputIdle(640 + 10 * (int)walk, 400));
        ReplayResult got;
        EXPECT_TRUE(ReplayVerify(&f, &got));
        EXPECT_EQ(got.worldHash, f.result.worldHash);
        EXPECT_EQ(got.coins, f.result.coins);
        EXPECT_STREQ(got.cause, f.result.cause);

        // Another run seed plays another run.
        f.header.seed ^= 0x5A5A5A5Au;
        // The header seed was just flipped, so a passing verify would mean the seed does not drive
        // the run.
        EXPECT_FALSE(ReplayVerify(&f, &got));
        SaveFilesSetEnabled(true);
        RawInputReset();
        gs = gsLive == GS_DEAD ? GS_MENU : gsLive;
    }
    // Over the six runs, the total above 300 frames shows the runs were not empty.
    EXPECT_GT(frames, 300);
}

TEST_F(ReplayRunTest, TheFolderKeepsTheLastTwentyRuns) {
    // REPLAY_LAST_KEPT+3 short runs: Enter, three idle frames, then Escape and Q back to the menu.
    for (int i = 0; i < REPLAY_LAST_KEPT + 3; i++) {
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        ASSERT_EQ(gs, GS_PLAY);
        IdleGame(3);
        StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
        StepGame(ScriptFrame{}.Press(KEY_Q));
        ASSERT_EQ(gs, GS_MENU);
    }
    int runs = 0;
    for (const auto& e : fs::directory_iterator(REPLAY_DIR)) {
        std::string name = e.path().filename().string();
        if (name.rfind("run_", 0) == 0) runs++;
        // No name may contain .tmp, so no unfinished temporary file is left in the folder.
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
    EXPECT_EQ(runs, REPLAY_LAST_KEPT);
    EXPECT_TRUE(ReplayExists(replayLastRunPath));
    char oldest[256];
    // The runs are numbered 0 to REPLAY_LAST_KEPT+2, and keeping the newest REPLAY_LAST_KEPT drops
    // 0, 1 and 2. Index 2 must therefore be gone and index 3 still there.
    ReplayRunPath(2, oldest, sizeof oldest);
    EXPECT_FALSE(ReplayExists(oldest));
    ReplayRunPath(3, oldest, sizeof oldest);
    EXPECT_TRUE(ReplayExists(oldest));
}

// With saving on the files are read back after watching; with saving off
// (a save folder that cannot be written) memory is the only copy, so it is
// kept while the replay plays.
TEST_F(ReplayRunTest, WatchingChangesNoStatisticBalanceAchievementOrRecord) {
    std::string path = PlayARun(11);
    ASSERT_FALSE(path.empty());
    // One more frame, then stats and shop are saved, so the files on disk match memory before the
    // snapshot is taken.
    StepGame(ScriptFrame{});
    UpdateAndSaveStats();
    SaveShop();
    ASSERT_EQ(gs == GS_DEAD ? GS_DEAD : GS_MENU, gs);
    for (bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "saving on" : "saving off");
        SaveFilesSetEnabled(saving);
        std::vector<std::pair<std::string, std::string>> before;
        // Every file under Debug/saves is snapshotted by path and content, so any write made while
        // watching shows up as a difference.
        for (const auto& e : fs::recursive_directory_iterator("Debug/saves"))
            if (e.is_regular_file()) before.push_back({e.path().string(), ReadAll(e.path())});
        int balance = coin_balance, games = global_games_played, rounds = global_rounds, best = hs_round;
        int coinsLife = global_totcoi, deaths = global_deaths_enemy + global_deaths_trap + global_deaths_lava;
        // Watching is requested from the menu. The first StepGame after the request is the one
        // that starts it.
        gs = GS_MENU;

        ReplayRequestWatch(path.c_str());
        StepGame(ScriptFrame{});
        ASSERT_TRUE(replayWatching);
        // Key 4 sets speed 4. Space pauses, and the second Space resumes, so both controls are
        // exercised before playing to the end.
        StepGame(ScriptFrame{}.Press(KEY_FOUR));
        EXPECT_EQ(ReplayWatchSpeed(), 4);
        StepGame(ScriptFrame{}.Press(KEY_SPACE));
        EXPECT_TRUE(ReplayWatchPaused());
        StepGame(ScriptFrame{}.Press(KEY_SPACE));
        // At most 2000 frames are stepped. The replay must reach its end within them.
        for (int i = 0; i < 2000 && !ReplayWatchFinished(); i++) StepGame(ScriptFrame{});
        EXPECT_TRUE(ReplayWatchFinished());
        StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
        EXPECT_FALSE(replayWatching);
        EXPECT_EQ(gs, GS_MENU);

        EXPECT_EQ(coin_balance, balance);
        EXPECT_EQ(global_games_played, games);
        EXPECT_EQ(global_rounds, rounds);
        EXPECT_EQ(hs_round, best);
        EXPECT_EQ(global_totcoi, coinsLife);
        EXPECT_EQ(global_deaths_enemy + global_deaths_trap + global_deaths_lava, deaths);
        std::vector<std::pair<std::string, std::string>> after;
        for (const auto& e : fs::recursive_directory_iterator("Debug/saves"))
            if (e.is_regular_file()) after.push_back({e.path().string(), ReadAll(e.path())});
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        // Both lists are sorted by path, so iteration order cannot make equal folders differ.
        EXPECT_EQ(before, after);
        // Watching must also leave the saving switch as it found it.
        EXPECT_EQ(SaveFilesEnabled(), saving);
    }
    SaveFilesSetEnabled(true);
}

// Watching puts the replay's stored values in place (upgrade levels, perks,
// artifacts, discovered locks, keys, room chances, ENEMIES, mouse selection)
// and, once it is left, the player's own back: with saving on they are also
// in the files, with saving off memory is their only copy.
TEST_F(ReplayRunTest, LeavingAReplayPutsThePlayersOwnStoredValuesBack) {
    std::string recorded = PlayARun(23);
    ASSERT_FALSE(recorded.empty());
    static char buf[REPLAY_FILE_MAX];
    static ReplayFile f;
    char why[REPLAY_WHY_MAX] = "";
    ASSERT_TRUE(ReplayRead(recorded.c_str(), buf, sizeof buf, &f, why, sizeof why)) << why;
    // The header is rewritten with values that differ from the player's values set below. The file
    // is saved under another name, so what is watched differs from the run just played.
    ReplayHeader& h = f.header;
    for (int i = 0; i < REPLAY_UPGRADES; i++) h.upgrades[i] = 2;
    h.perkSlots = 2;
    h.perkMagnet = h.perkShield2 = 1;
    // Bits 0, 2 and 5 make artifacts 0, 2 and 5 owned, which is checked once watching starts. 0x30
    // likewise replaces the player's 0x101 lock mask.
    h.artifactsOwned = 0x25u;
    h.locksDiscovered = 0x30u;
    h.keys[2] = 4;
    h.artifactSerial = 7;
    h.secretChance = 50;
    h.portalChance = 40;
    h.enemiesOn = 0;
    h.mouseSelect = 1;
    const std::string other = std::string(REPLAY_DIR) + "/other_player.ufr";
    ASSERT_TRUE(ReplayWrite(other.c_str(), &f));

    for (bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "saving on" : "saving off");
        gs = GS_MENU;
        // The player's own values, unlike the replay's in every field.
        int* levels[REPLAY_UPGRADES] = {&spd_level, &shd_level, &wlk_level, &gld_level, &swd_level, &bmb_level};
        for (int i = 0; i < REPLAY_UPGRADES; i++) *levels[i] = i % 2;
        perk_slots = 1;
        perk_magnet = perk_shield2 = 0;
        // Only artifact 3 is owned, and that is a bit that 0x25 does not set.
        for (int a = 0; a < ARTIFACT_COUNT; a++) artifactOwned[a] = a == 3;
        lockedObjectDiscoveredMask = 0x101u;
        for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) universalKeyCounts[k] = 0;
        artifactRoomSerial = 1;
        debugSecretChance = debugPortalChance = 1;
        eneon = true;
        mouse_item_select = false;
        SaveFilesSetEnabled(saving);

        ReplayRequestWatch(other.c_str());
        StepGame(ScriptFrame{});
        ASSERT_TRUE(replayWatching);
        // These checks prove the replay's stored values were really put in place before play;
        // without them the restore checks below could pass trivially.
        EXPECT_EQ(spd_level, 2);
        EXPECT_EQ(perk_slots, 2);
        EXPECT_TRUE(artifactOwned[0] && artifactOwned[2] && artifactOwned[5] && !artifactOwned[3]);
        EXPECT_EQ(lockedObjectDiscoveredMask, 0x30u);
        EXPECT_FALSE(eneon);
        // After 30 watched frames, Escape leaves. Every field set above must then hold the
        // player's value again, whether saving is on or off.
        for (int i = 0; i < 30; i++) StepGame(ScriptFrame{});
        StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
        ASSERT_FALSE(replayWatching);

        for (int i = 0; i < REPLAY_UPGRADES; i++) EXPECT_EQ(*levels[i], i % 2) << "upgrade " << i;
        EXPECT_EQ(perk_slots, 1);
        EXPECT_EQ(perk_magnet, 0);
        EXPECT_EQ(perk_shield2, 0);
        for (int a = 0; a < ARTIFACT_COUNT; a++) EXPECT_EQ(artifactOwned[a], a == 3) << "artifact " << a;
        EXPECT_EQ(lockedObjectDiscoveredMask, 0x101u);
        for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) EXPECT_EQ(universalKeyCounts[k], 0) << "key " << k;
        EXPECT_EQ(artifactRoomSerial, 1);
        EXPECT_EQ(debugSecretChance, 1);
        EXPECT_EQ(debugPortalChance, 1);
        EXPECT_TRUE(eneon);
        EXPECT_FALSE(mouse_item_select);
        EXPECT_EQ(SaveFilesEnabled(), saving);
        // Saving is turned back on after each pass, so the next pass and the TearDown start with
        // saving enabled.
        SaveFilesSetEnabled(true);
    }
}

}  // namespace
