// The debug room panel through the frame loop: the chance limits, the row
// selection, the frozen round, the chances file it rewrites, the strip's text
// and the round dispatcher using what the panel set.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/save_file.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "game/round.h"
#include "input/settings_file.h"
#include "secrets/locks.h"
#include "secrets/side_rooms.h"
#include "support/script.h"
#include "support/temp_dir.h"
#include "ui/debug_panel.h"

namespace {

class DebugPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entered before the reset, so every file the tests write and read, the chances file
        // included, lands in the temporary directory.
        ASSERT_TRUE(dir.Enter());
        GameResetForTests();
        developer_mode = true;  // the panel and the round keys are developer tools
        // A round in play on a quiet floor.
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        IdleGame(80);
        ASSERT_EQ(gs, GS_PLAY);
    }
    // Reset again on the way out so developer mode, the panel's state and the chances do not carry
    // into the next test.
    void TearDown() override { GameResetForTests(); }

    // Opening takes one whole frame: F8 is the only input, and the assert checks that the panel
    // took it.
    static void OpenPanel() {
        StepGame(ScriptFrame{}.Press(KEY_F8));
        ASSERT_TRUE(debugRoomPanelOpen);
    }
    // Reads the file as raw bytes; when it does not exist the stream fails and the result is an
    // empty string.
    static std::string ChancesFile() {
        std::ifstream in(ROOM_CHANCES_PATH, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static ScriptFrame ClickOn(Rectangle r) { return ScriptFrame{}.Click(r.x + r.width / 2, r.y + r.height / 2); }

    TempDir dir;
};

// Row 0 is the secret chance (key 1, debugSecretChance) and row 1 the portal chance (key 2,
// debugPortalChance). An arrow moves by one, by ten with Shift, and the result is held in 1..100:
// 95 + 10 stops at 100, 12 − 10 gives 2, 11 − 10 and 5 − 10 stop at 1.
TEST_F(DebugPanelTest, ChancesStayWithinTheirLimits) {
    struct Case {
        int row;
        int start;
        int key;     // KEY_LEFT or KEY_RIGHT
        bool shift;
        int expect;
    } cases[] = {
        {0, 95, KEY_RIGHT, true, 100}, {0, 1, KEY_LEFT, false, 1},    {0, 1, KEY_LEFT, true, 1},
        {0, 50, KEY_RIGHT, false, 51}, {0, 100, KEY_RIGHT, false, 100}, {1, 5, KEY_LEFT, true, 1},
        {1, 11, KEY_LEFT, true, 1},    {1, 12, KEY_LEFT, true, 2},     {1, 99, KEY_RIGHT, false, 100},
        {1, 40, KEY_RIGHT, true, 50},
    };
    OpenPanel();
    for (const Case& c : cases) {
        // The first argument picks the row: true sets the portal chance, false the secret chance.
        SetDebugRoomChance(c.row == 1, c.start);
        // The row is selected on a frame of its own, so the arrow frame that follows acts on that
        // row.
        StepGame(ScriptFrame{}.Press(c.row == 1 ? KEY_TWO : KEY_ONE));
        ScriptFrame f = ScriptFrame{}.Press(c.key);
        // Either Shift key counts: row 0 holds the left one and row 1 the right one.
        if (c.shift) f.Hold(c.row == 1 ? KEY_RIGHT_SHIFT : KEY_LEFT_SHIFT);
        StepGame(f);
        int got = c.row == 1 ? debugPortalChance : debugSecretChance;
        EXPECT_EQ(got, c.expect) << "row " << c.row << " from " << c.start;
        EXPECT_GE(got, 1);
        EXPECT_LE(got, 100);
    }
}

// With two rows, Down and Up both wrap (0 → 1 → 0), and pressing a row's number key again leaves
// the selection where it is.
TEST_F(DebugPanelTest, TheSelectionMovesByKeysAndButtonsAndWraps) {
    OpenPanel();
    EXPECT_EQ(debugChanceSelection, 0);
    struct Step {
        int key;
        int expect;
    } steps[] = {{KEY_TWO, 1}, {KEY_TWO, 1}, {KEY_ONE, 0}, {KEY_DOWN, 1}, {KEY_DOWN, 0},
                 {KEY_UP, 1},  {KEY_UP, 0},  {KEY_UP, 1}};
    for (const Step& s : steps) {
        StepGame(ScriptFrame{}.Press(s.key));
        EXPECT_EQ(debugChanceSelection, s.expect) << s.key;
    }
    // A button selects its row and changes that row's chance (ten at a time with Shift).
    SetDebugRoomChance(false, 30);
    SetDebugRoomChance(true, 30);
    // The second argument picks the plus button; the click goes to its centre, as ClickOn does for
    // every rectangle.
    StepGame(ClickOn(DebugChanceButton(0, true)));
    EXPECT_EQ(debugChanceSelection, 0);
    EXPECT_EQ(debugSecretChance, 31);
    // Shift with the minus button takes ten: the portal chance goes from 30 to 20, and the secret
    // chance stays at 31.
    StepGame(ClickOn(DebugChanceButton(1, false)).Hold(KEY_LEFT_SHIFT));
    EXPECT_EQ(debugChanceSelection, 1);
    EXPECT_EQ(debugPortalChance, 20);
    EXPECT_EQ(debugSecretChance, 31);
    // A click beside the buttons changes nothing.
    Rectangle p = DebugRoomPanelBounds();
    // A point 30 px inside the panel's top-left corner is on the panel but on no button.
    StepGame(ScriptFrame{}.Click(p.x + 30, p.y + 30));
    EXPECT_EQ(debugPortalChance, 20);
    EXPECT_EQ(debugChanceSelection, 1);
}

TEST_F(DebugPanelTest, F8AndEscapeOpenAndCloseAndTheRoundStaysFrozen) {
    EXPECT_FALSE(debugRoomPanelOpen);
    OpenPanel();
    int x = px, y = py, round = roundn;
    float lane = trapPhase;
    pinvn = 1;
    pinv[0] = IK_SPD;
    for (int i = 0; i < 60; i++)
        StepGame(ScriptFrame{}.Hold(KEY_W).Hold(KEY_A).Press(KEY_ONE + 0).Press(KEY_F9), 1.0f / 60.0f);
    // No movement, no item, no round key, no pause: the panel took every frame.
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
    EXPECT_EQ(roundn, round);
    EXPECT_EQ(pinvn, 1);
    EXPECT_EQ(trapPhase, lane);
    EXPECT_EQ(gs, GS_PLAY);
    // Escape closes the panel and does not pause.
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_FALSE(debugRoomPanelOpen);
    EXPECT_EQ(gs, GS_PLAY);
    // F8 toggles both ways and takes its frame.
    OpenPanel();
    // F8 and Escape on the same frame close the panel once; the panel takes the whole frame, so
    // the Escape does not also pause.
    StepGame(ScriptFrame{}.Press(KEY_F8).Press(KEY_ESCAPE));
    EXPECT_FALSE(debugRoomPanelOpen);
    EXPECT_EQ(gs, GS_PLAY);
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_EQ(gs, GS_PAUSE);  // with the panel closed Escape pauses as ever
}

// Both chances start at 1 % here: Shift+Right raises the secret chance to 11, and Right on the
// portal row raises it to 2. The file is rewritten after each change.
TEST_F(DebugPanelTest, ChangesAreSavedAtOnceAndComeBackAtTheNextStart) {
    OpenPanel();
    StepGame(ScriptFrame{}.Press(KEY_RIGHT).Hold(KEY_LEFT_SHIFT));
    StepGame(ScriptFrame{}.Press(KEY_TWO));
    StepGame(ScriptFrame{}.Press(KEY_RIGHT));
    // One key=value line for each chance, secret first, each ending in a newline.
    EXPECT_EQ(ChancesFile(), "secret_room_percent=11\nartifact_portal_percent=2\n");
    // The next start reads them back.
    debugSecretChance = debugPortalChance = 77;
    LoadDebugRoomSettings();
    EXPECT_EQ(debugSecretChance, 11);
    EXPECT_EQ(debugPortalChance, 2);
}

// Values outside 1..100 are clamped, unreadable or missing values give 1, and a line of binary
// garbage with a NUL in it is skipped so the next line still loads. When a key appears twice, a
// later empty value leaves the earlier 40 in place.
TEST_F(DebugPanelTest, ADamagedChancesFileLoadsWithinLimitsAndThePanelCarriesOn) {
    struct Case {
        std::string text;
        int secret, portal;
    } cases[] = {
        {"secret_room_percent=250\n", 100, 1},
        {"artifact_portal_percent=-7\nsecret_room_percent=abc\n", 1, 1},
        {std::string("\x01\x02garbage\0\xff", 12) + "\nartifact_portal_percent=60", 1, 60},
        {"secret_room_percent=40\nsecret_room_percent=", 40, 1},
        {"", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::create_directories("Debug/saves");
        ASSERT_TRUE(SaveFileText(ROOM_CHANCES_PATH, c.text.data(), c.text.size()));
        LoadDebugRoomSettings();
        EXPECT_EQ(debugSecretChance, c.secret);
        EXPECT_EQ(debugPortalChance, c.portal);
        // The panel goes on from the loaded values, and the file is whole again.
        debugRoomPanelOpen = true;
        debugChanceSelection = 0;
        StepGame(ScriptFrame{}.Press(KEY_LEFT));
        int expect = c.secret > 1 ? c.secret - 1 : 1;
        EXPECT_EQ(debugSecretChance, expect);
        // After the change the whole file is written again in its two-line form, whatever the
        // damaged file held.
        EXPECT_EQ(ChancesFile(), "secret_room_percent=" + std::to_string(expect) +
                                     "\nartifact_portal_percent=" + std::to_string(c.portal) + "\n");
    }
}

// The strip's label comes from the forced scenario when there is one, otherwise from the room
// kind. Scenario 12 gives "Normal" even on a lava floor, and so does the unknown kind 40; the
// chances always follow the label in a fixed format.
TEST_F(DebugPanelTest, TheStripNamesTheScenarioAndTheChances) {
    struct Case {
        int scenario, kind;
        const char* label;
    } cases[] = {{-1, ROOM_NORMAL, "Normal"},       {-1, ROOM_BOSS, "Boss"},
                 {-1, ROOM_COIN_RUSH, "Coin Rush"},   {ROOM_ARTIFACT, ROOM_ARTIFACT, "Artifact Room"},
                 {SCENARIO_SIDE_ROOM, ROOM_NORMAL, "Guaranteed Secret Room"},
                 {SCENARIO_ARTIFACT_PORTAL, ROOM_NORMAL, "Guaranteed Artifact Portal"},
                 {3, ROOM_NORMAL, "Dark"},            {12, ROOM_LAVA, "Normal"},
                 {-1, 40, "Normal"}};
    debugSecretChance = 35;
    debugPortalChance = 100;
    for (const Case& c : cases) {
        debugMapScenario = c.scenario;
        roomKind = c.kind;
        char line[128];
        DebugStripLine(line, sizeof line);
        EXPECT_EQ(std::string(line), std::string(c.label) + "  |  Secret: 35%  Portal: 100%");
    }
    EXPECT_STREQ(DebugScenarioLabel(2), "Traps");
    EXPECT_STREQ(DebugScenarioLabel(-5), "Normal");
}

TEST_F(DebugPanelTest, PanelAndButtonsSitWhereTheyAreDrawn) {
    struct Case {
        int w, h;
        Rectangle panel;
    } cases[] = {{1280, 720, {350, 195, 580, 330}}, {400, 300, {16, -15, 368, 330}}, {612, 400, {16, 35, 580, 330}}};
    for (const Case& c : cases) {
        // Only the screen size in the raw input moves the layout; no frame is stepped.
        RawInputSet(ScriptFrame{}.Size(c.w, c.h).f);
        Rectangle p = DebugRoomPanelBounds();
        // The panel is 580 × 330, centred: (1280 − 580) / 2 = 350 and (720 − 330) / 2 = 195. At
        // 400 wide it shrinks to 400 − 32 = 368 at x 16, and its y of (300 − 330) / 2 = −15 is not
        // clamped.
        EXPECT_FLOAT_EQ(p.x, c.panel.x);
        EXPECT_FLOAT_EQ(p.y, c.panel.y);
        EXPECT_FLOAT_EQ(p.width, c.panel.width);
        EXPECT_FLOAT_EQ(p.height, c.panel.height);
        for (int row = 0; row < 2; row++) {
            Rectangle minus = DebugChanceButton(row, false), plus = DebugChanceButton(row, true);
            // The buttons are placed from the panel's right edge: minus 168 px in, plus 64 px in,
            // both 40 × 40, with rows 78 apart starting 96 below the top.
            EXPECT_FLOAT_EQ(minus.x, p.x + p.width - 168);
            EXPECT_FLOAT_EQ(plus.x, p.x + p.width - 64);
            EXPECT_FLOAT_EQ(minus.y, p.y + 96 + 78 * row);
            EXPECT_FLOAT_EQ(plus.width, 40.0f);
            EXPECT_FLOAT_EQ(plus.height, 40.0f);
        }
    }
}

// A chance of 100 % always places its feature, and a forced scenario places its feature even at 1
// %. Each case runs on three seeds on round 3.
TEST_F(DebugPanelTest, TheDispatcherUsesTheChancesThePanelSet) {
    // Rounds 1..5 are always normal floors, where side rooms and portals may appear.
    struct Case {
        int secret, portal;
        int forced;  // scenario forced for the round, -1 none
        bool side, gate;
    } cases[] = {
        {100, 1, -1, true, false},
        {1, 100, -1, false, true},
        {100, 100, -1, true, true},
        {1, 1, SCENARIO_SIDE_ROOM, true, false},
        {1, 1, SCENARIO_ARTIFACT_PORTAL, false, true},
    };
    const unsigned seeds[] = {11u, 2024u, 0xBEEFu};
    for (const Case& c : cases) {
        for (unsigned seed : seeds) {
            SCOPED_TRACE(testing::Message() << c.secret << "/" << c.portal << " forced " << c.forced << " seed " << seed);
            SetDebugRoomChance(false, c.secret);
            SetDebugRoomChance(true, c.portal);
            run_seed = seed;
            roundn = 3;
            // forceRoom is read by GenRound, so it is set just before the round is made.
            forceRoom = c.forced;
            GenRound();
            int portals = 0;
            for (int y = 0; y < mh; y++)
                for (int x = 0; x < mw; x++) {
                    char t = map[y * MAP_W + x];
                    // A portal counts whether it lies bare as an 'M' tile or behind a 'Q' locked
                    // object whose reward is 'M'; hiddenTop >= 0 marks a side room.
                    const LockedObject* lo = t == 'Q' ? FindLockedObjectAt(x, y) : nullptr;
                    if (t == 'M' || (lo && lo->rewardTile == 'M')) portals++;
                }
            EXPECT_EQ(hiddenTop >= 0, c.side);
            EXPECT_EQ(portals, c.gate ? 1 : 0);
        }
    }
    // At 1 % neither shows up on most floors.
    SetDebugRoomChance(false, 1);
    SetDebugRoomChance(true, 1);
    int sides = 0, portals = 0;
    // Forty seeds on round 2 at 1 % each; fewer than five hits of either passes. This loop counts
    // only bare 'M' tiles.
    for (unsigned seed = 1; seed <= 40; seed++) {
        run_seed = seed;
        roundn = 2;
        GenRound();
        sides += hiddenTop >= 0;
        // i runs over the mw × mh floor. i / mw and i % mw give the row and the column, and the
        // row is scaled by the map's MAP_W stride.
        for (int i = 0; i < mw * mh; i++) portals += map[(i / mw) * MAP_W + i % mw] == 'M';
    }
    EXPECT_LT(sides, 5);
    EXPECT_LT(portals, 5);
}

}  // namespace
