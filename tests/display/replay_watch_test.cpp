// Watching replays as a player does, in the real window with scripted input
// only: "WATCH" clicked on the death overlay right after a run, beside a
// challenge's top scores and on a seed record's row. The replay plays under
// its banner, retraces the run step by step, pauses, runs at x1, x2 and x4,
// can be left at any time, and leaves the statistics, balance, achievements,
// records and every other save file byte for byte as they were.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "challenges/challenges.h"
#include "core/calendar.h"
#include "core/clock.h"
#include "core/replay_file.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "core/world.h"
#include "floors/challenge_layouts.h"
#include "floors/lock_table.h"
#include "game/game.h"
#include "game/replay.h"
#include "progress/achievements.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "support/challenge_window_fixture.h"
#include "support/walk.h"
#include "ui/challenge_menu.h"
#include "ui/challenge_select.h"
#include "ui/menu.h"
#include "ui/page_controls.h"

namespace fs = std::filesystem;

namespace {

using Tiles = std::vector<std::pair<int, int>>;
using Files = std::map<std::string, std::string>;

class ReplayWatchTest : public ChallengeWindowTest {
protected:
    // Every file under the save folder (replays included) with its bytes.
    static Files SaveFiles() {
        Files out;
        for (const auto& e : fs::recursive_directory_iterator("Debug/saves"))
            if (e.is_regular_file()) out[e.path().generic_string()] = ReadWholeFile(e.path().string());
        return out;
    }

    // What the game writes when it shuts down: the files then hold what is in memory.
    static void SaveEverything() {
        UpdateAndSaveStats();
        SaveShop();
        SaveChallengeData();
    }

    // The files whose bytes differ between two snapshots (or that only one has).
    static std::string Changed(const Files& a, const Files& b) {
        std::string out;
        for (const auto& [name, bytes] : a) {
            auto it = b.find(name);
            if (it == b.end() || it->second != bytes) out += name + " ";
        }
        for (const auto& [name, bytes] : b)
            if (!a.count(name)) out += name + " ";
        return out;
    }

    // Clicks the centre of a control the last drawn frame registered, waiting
    // a few frames for it to appear; false when it never did.
    static bool ClickControl(const char* name) {
        for (int i = 0; i < 60; i++) {
            const PageControlFrame& f = PageControlsThisFrame();
            for (int c = 0; c < f.count; c++) {
                if (std::string(f.controls[c].name) != name) continue;
                Rectangle r = f.controls[c].rect;
                Frame(ScriptFrame{}.Mouse(r.x + r.width / 2, r.y + r.height / 2));
                Frame(ScriptFrame{}.Click(r.x + r.width / 2, r.y + r.height / 2));
                return true;
            }
            Frame();
        }
        return false;
    }

    // True when the frame drawn now shows the red "REPLAY" title of the banner.
    static bool BannerShown() {
        BeginDrawing();
        GameFrameDraw((float)ClockNow());
        rlDrawRenderBatchActive();
        Image img = LoadImageFromScreen();
        EndDrawing();
        bool found = false;
        for (int y = 84; y < 144 && y < img.height && !found; y++)
            for (int x = 0; x < img.width && !found; x++) {
                Color c = GetImageColor(img, x, y);
                found = c.r == 240 && c.g == 90 && c.b == 100;
            }
        UnloadImage(img);
        return found;
    }

    // Adds the player's tile to a trace when it is a new one.
    static void Note(Tiles* t) {
        if (t->empty() || t->back() != std::make_pair(px, py)) t->push_back({px, py});
    }

    // Walks a planned path, noting each tile reached; false when a step failed.
    static bool WalkNoting(const int* xs, const int* ys, int n, Tiles* trace) {
        for (int i = 0; i < n; i++) {
            if (!StepTo(xs[i], ys[i])) return false;
            Note(trace);
        }
        return true;
    }

    // From the start of a run: to the nearest coin three times, then onto spikes. The tiles walked go to trace.
    static void WalkToCoinsThenDieOnSpikes(Tiles* trace) {
        for (int i = 0; i < 90 && gs != GS_PLAY; i++) Frame();
        ASSERT_EQ(gs, GS_PLAY);
        Note(trace);
        static int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
        int n = 0;
        for (int coin = 0; coin < 3; coin++) {
            n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == '$'; }, SafeTile, xs, ys, 200);
            ASSERT_GT(n, 0) << "no safe way to a coin";
            ASSERT_TRUE(WalkNoting(xs, ys, n, trace));
        }
        n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == '+'; }, SafeTile, xs, ys, 200);
        ASSERT_GT(n, 0) << "no spikes to die on";
        ASSERT_TRUE(WalkNoting(xs, ys, n - 1, trace));
        StepTo(xs[n - 1], ys[n - 1]);
        Note(trace);
        ASSERT_EQ(gs, GS_DEAD);
    }

    // The replay just asked for is being watched: banner, speeds, pause, the
    // recorded run step by step (trace, when given) and its recorded end.
    // Leaves with ESC at the end, or with Q after a few frames when leaveEarly.
    static void WatchAndLeave(const std::string& path, const Tiles* trace, bool leaveEarly) {
        Frame();
        ASSERT_TRUE(replayWatching);
        ASSERT_TRUE(ReplayPlaybackActive());
        EXPECT_TRUE(BannerShown());
        Tiles seen;
        Note(&seen);
        // x1, paused, then x2 and x4: the play time moves one, none, two and four frames a shown frame.
        struct Step {
            int key, speed;
            bool paused;
            int frameMs;  // play time per shown frame
        };
        const Step STEPS[] = {{0, 1, false, 17}, {KEY_SPACE, 1, true, 0}, {KEY_SPACE, 1, false, 17},
                              {KEY_TWO, 2, false, 33}, {KEY_FOUR, 4, false, 67}};
        for (const Step& s : STEPS) {
            SCOPED_TRACE("speed " + std::to_string(s.speed) + (s.paused ? " paused" : ""));
            if (s.key) Frame(ScriptFrame{}.Press(s.key));
            Note(&seen);
            ASSERT_FALSE(ReplayWatchFinished()) << "the replay is too short for the speeds";
            EXPECT_EQ(ReplayWatchSpeed(), s.speed);
            EXPECT_EQ(ReplayWatchPaused(), s.paused);
            for (int i = 0; i < 6 && !ReplayWatchFinished(); i++) {
                int t0 = ReplayCurrentResult().timeMs;
                Frame();
                Note(&seen);
                if (ReplayWatchFinished()) break;
                EXPECT_NEAR(ReplayCurrentResult().timeMs - t0, s.frameMs, 1) << "play time of a shown frame";
            }
        }
        if (leaveEarly) {
            Frame(ScriptFrame{}.Press(KEY_Q));
            EXPECT_FALSE(replayWatching);
            EXPECT_FALSE(ReplayPlaybackActive());
            EXPECT_EQ(gs, GS_MENU);
            return;
        }
        for (int i = 0; i < 20000 && !ReplayWatchFinished(); i++) {
            Frame();
            Note(&seen);
        }
        ASSERT_TRUE(ReplayWatchFinished());
        EXPECT_TRUE(BannerShown());
        if (trace) {
            EXPECT_EQ(seen, *trace) << "the replay walked other tiles than the run";
        }
        static char buf[REPLAY_FILE_MAX];
        static ReplayFile f;
        char why[REPLAY_WHY_MAX] = "";
        ASSERT_TRUE(ReplayRead(path.c_str(), buf, sizeof buf, &f, why, sizeof why)) << why;
        ReplayResult end = ReplayCurrentResult();
        EXPECT_EQ(end.worldHash, f.result.worldHash);
        EXPECT_STREQ(end.cause, f.result.cause);
        EXPECT_EQ(end.coins, f.result.coins);
        EXPECT_EQ(end.timeMs, f.result.timeMs);
        Frame(ScriptFrame{}.Press(KEY_ESCAPE));
        EXPECT_FALSE(replayWatching);
        EXPECT_EQ(gs, GS_MENU);
    }

    // What the player has in memory that a replay must not change.
    struct Progress {
        int balance, games, rounds, bestRound, coins, deaths, claims, completions, attempts, seeds;
        bool operator==(const Progress&) const = default;
    };
    static Progress Now() {
        int claims = 0;
        for (const auto& row : ach_claimed)
            for (int c : row) claims += c;
        int completions = 0, attempts = 0;
        for (const ChallengeStat& c : challengeStats) {
            completions += c.completions;
            attempts += c.attempts;
        }
        return {coin_balance, global_games_played, global_rounds, hs_round, global_totcoi,
                global_deaths_enemy + global_deaths_trap + global_deaths_lava, claims, completions, attempts,
                seedProgressCount};
    }
};

TEST_F(ReplayWatchTest, WatchOnTheDeathOverlayReplaysTheRunJustPlayed) {
    Frame(ScriptFrame{}.Press(KEY_ENTER));  // the gate opens
    Tiles trace;
    WalkToCoinsThenDieOnSpikes(&trace);
    ASSERT_FALSE(HasFailure());
    const std::string path = replayLastRunPath;
    ASSERT_FALSE(path.empty());
    for (int i = 0; i < 40; i++) Frame();  // the overlay takes clicks after its delay
    SaveEverything();
    const Files files = SaveFiles();
    const Progress before = Now();

    ASSERT_TRUE(ClickControl("watch"));
    WatchAndLeave(path, &trace, false);
    EXPECT_TRUE(Now() == before) << "watching changed a statistic, the balance or a record in memory";
    EXPECT_EQ(Changed(files, SaveFiles()), "");
    EXPECT_TRUE(SaveFilesEnabled());
}

TEST_F(ReplayWatchTest, WatchOnAChallengesTopScoresReplaysItsBestRun) {
    const int pick = 3;
    OpenChallengePage();
    ClickOn(ChallengeCardRect(Page(), pick));
    ASSERT_EQ(menuPick, pick);
    ClickOn(Page().startButton);
    for (int i = 0; i < 120 && gs != GS_PLAY; i++) Frame();
    ASSERT_TRUE(ChallengeRunActive());
    // Cleared along the protected route: key, then chest, on every level.
    static int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    auto onRoute = [](int x, int y) -> bool { return ChallengeRouteSafe(x, y) && MapAt(x, y) != '#'; };
    for (int level = 1; level <= CHALLENGE_LEVELS; level++) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(gs, GS_PLAY);
        int n = FindPath([](int x, int y) -> bool { return UniversalKeyIdFromTile(MapAt(x, y)) >= 0; }, onRoute, xs,
                         ys, 1271);
        ASSERT_GT(n, 0);
        ASSERT_TRUE(WalkPath(xs, ys, n));
        n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == 'Q'; }, onRoute, xs, ys, 1271);
        ASSERT_GT(n, 0);
        ASSERT_TRUE(WalkPath(xs, ys, n - 1));
        int key = xs[n - 1] > px ? KEY_D : xs[n - 1] < px ? KEY_A : ys[n - 1] > py ? KEY_S : KEY_W;
        for (int i = 0; i < 120 && gs == GS_PLAY; i++) Frame(ScriptFrame{}.Hold(key));
        ASSERT_EQ(gs, GS_CLEARED);
        if (level < CHALLENGE_LEVELS) {
            for (int i = 0; i < 15; i++) Frame();
            Frame(ScriptFrame{}.Press(KEY_ENTER));
            for (int i = 0; i < 5 && gs != GS_PLAY; i++) Frame();
        }
    }
    for (int i = 0; i < 15; i++) Frame();
    Frame(ScriptFrame{}.Press(KEY_ENTER));
    ASSERT_EQ(gs, GS_MENU);
    ASSERT_EQ(menuSub, PAGE_CHALLENGES);
    ASSERT_EQ(challengeStats[pick].count, 1);
    char path[128];
    ReplayChallengePath(pick, path, sizeof path);
    ASSERT_TRUE(ReplayExists(path));
    SaveEverything();
    const Files files = SaveFiles();
    const Progress before = Now();

    // Watched to its clear, then again and left in the middle.
    for (bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly ? "left early" : "watched to the end");
        if (menuSub != PAGE_CHALLENGES) OpenChallengePage();
        ASSERT_EQ(menuPick, pick);
        ASSERT_TRUE(ClickControl("watch:best"));
        WatchAndLeave(path, nullptr, leaveEarly);
        EXPECT_TRUE(Now() == before) << "watching changed a statistic, the balance or a record in memory";
        EXPECT_EQ(challengeStats[pick].count, 1);
        EXPECT_EQ(Changed(files, SaveFiles()), "");
    }
}

TEST_F(ReplayWatchTest, WatchOnASeedRecordReplaysTheRecordRun) {
    OpenChallengePage();
    ClickOn(Page().tabs[1]);
    ASSERT_EQ(menuTab, 1);
    ClickOn(Page().startButton);  // the daily run
    Tiles trace;
    WalkToCoinsThenDieOnSpikes(&trace);
    ASSERT_FALSE(HasFailure());
    const unsigned seed = run_seed;
    char path[128];
    ReplaySeedPath(seed, path, sizeof path);
    ASSERT_TRUE(ReplayExists(path));
    for (int i = 0; i < 40; i++) Frame();
    Frame(ScriptFrame{}.Press(KEY_Q));
    ASSERT_EQ(gs, GS_MENU);
    SaveEverything();
    const Files files = SaveFiles();
    const Progress before = Now();

    if (menuSub != PAGE_CHALLENGES) OpenChallengePage();
    if (menuTab != 1) ClickOn(Page().tabs[1]);
    ASSERT_EQ(menuTab, 1);
    char name[40];
    snprintf(name, sizeof name, "watch:seed:%08x", seed);
    ASSERT_TRUE(ClickControl(name));
    WatchAndLeave(path, &trace, false);
    EXPECT_TRUE(Now() == before) << "watching changed a statistic, the balance or a record in memory";
    EXPECT_EQ(Changed(files, SaveFiles()), "");
}

}  // namespace
