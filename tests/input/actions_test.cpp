// Actions: fixed keys, the binding table and its editing rules, hint formatting.
#include "input/actions.h"

#include <gtest/gtest.h>
#include <raylib.h>

#include <cstring>
#include <string>

#include "core/raw_input.h"
#include "core/settings.h"
#include "support/script.h"

namespace {

class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetKeybindsToDefault();
        RawInputReset();
    }
    void TearDown() override {
        RawInputReset();
        developer_mode = false;
    }
};

std::string KeyName(int code, int len = 32) {
    char buf[64];
    memset(buf, 'x', sizeof buf);
    FormatKeyName(code, buf, len);
    return buf;
}

TEST_F(ActionsTest, KeyNames) {
    struct Case {
        int code;
        const char* name;
    } cases[] = {
        {-1, "LMB"},    {-2, "RMB"},     {-3, "MMB"},     {-4, "MOUSE4"},   {-7, "MOUSE7"},
        {-8, "MOUSE"},  {-9, "MOUSE"},   {32, "SPACE"},   {39, "'"},        {44, ","},
        {92, "\\"},     {96, "`"},       {256, "ESC"},    {257, "ENTER"},   {258, "TAB"},
        {259, "BKSP"},  {260, "INS"},    {261, "DEL"},    {262, "RIGHT"},   {265, "UP"},
        {266, "PGUP"},  {269, "END"},    {280, "CAPS"},   {290, "F1"},      {300, "F11"},
        {301, "F12"},   {320, "KP0"},    {329, "KP9"},    {330, "KP."},     {335, "KP-ENT"},
        {336, "KP="},   {340, "L-SHIFT"}, {343, "L-WIN"}, {344, "R-SHIFT"}, {347, "R-WIN"},
        {348, "MENU"},  {65, "A"},       {87, "W"},       {49, "1"},        {126, "~"},
        {0, "K0"},      {31, "K31"},     {127, "K127"},   {281, "K281"},    {349, "K349"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << "code " << c.code;
}

TEST_F(ActionsTest, FormattingTruncatesAndIgnoresBadBuffers) {
    EXPECT_EQ(KeyName(340, 4), "L-S");
    EXPECT_EQ(KeyName(65, 1), "");
    FormatKeyName(65, nullptr, 10);  // must not crash
    char one = 'x';
    FormatKeyName(65, &one, 0);
    EXPECT_EQ(one, 'x');
}

TEST_F(ActionsTest, LabelsAndContexts) {
    EXPECT_STREQ(TutorialActionLabel(0), "MOVE UP");
    EXPECT_STREQ(TutorialActionLabel(9), "USE SELECTED");
    EXPECT_STREQ(TutorialActionLabel(18), "BACK TO MENU");
    EXPECT_STREQ(TutorialActionLabel(19), "ACTION");
    EXPECT_STREQ(TutorialActionLabel(-1), "ACTION");
    const int ctx[ACTION_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 2, 4, 4, 4, 4, 4, 6};
    for (int a = 0; a < ACTION_COUNT; a++) EXPECT_EQ(ActionContext(a), ctx[a]) << a;
    EXPECT_EQ(ActionContext(-1), -1);
    EXPECT_EQ(ActionContext(19), -1);

    const char* labels[ACTION_COUNT] = {"W / UP", "S / DOWN", "A / LEFT", "D / RIGHT", "1", "2", "3",
                                        "4", "5", "SPACE / RMB", "ESC", "F11", "ENTER", "TAB",
                                        "LEFT", "RIGHT", "UP", "DOWN", "Q"};
    char buf[32];
    for (int a = 0; a < ACTION_COUNT; a++) {
        FormatActionBinds(a, buf, sizeof buf);
        EXPECT_STREQ(buf, labels[a]);
    }
    FormatActionBinds(42, buf, sizeof buf);
    EXPECT_STREQ(buf, "UNBOUND");
}

TEST_F(ActionsTest, DefaultTable) {
    const int expect[ACTION_COUNT][BIND_SLOTS] = {
        {87, 265, 0, 0}, {83, 264, 0, 0}, {65, 263, 0, 0}, {68, 262, 0, 0}, {49, 0, 0, 0},
        {50, 0, 0, 0},   {51, 0, 0, 0},   {52, 0, 0, 0},   {53, 0, 0, 0},   {32, -2, 0, 0},
        {256, 0, 0, 0},  {300, 0, 0, 0},  {257, 0, 0, 0},  {258, 0, 0, 0},  {263, 0, 0, 0},
        {262, 0, 0, 0},  {265, 0, 0, 0},  {264, 0, 0, 0},  {81, 0, 0, 0},
    };
    for (int a = 0; a < ACTION_COUNT; a++)
        for (int s = 0; s < BIND_SLOTS; s++) EXPECT_EQ(keybinds[a][s], expect[a][s]) << a << "/" << s;
}

TEST_F(ActionsTest, FixedKeysIgnoreTheBindingTable) {
    // Rebinding does not change what the fixed keys do.
    keybinds[ACT_MOVE_UP][0] = KEY_I;
    RawInputSet(ScriptFrame{}.Hold(KEY_W).Hold(KEY_ENTER).f);
    EXPECT_TRUE(ActionDown(ACT_MOVE_UP));
    EXPECT_TRUE(ActionDown(ACT_NEXT_ROUND));
    EXPECT_FALSE(ActionDown(ACT_USE_SELECTED));
    EXPECT_FALSE(ActionPressed(ACT_NEXT_ROUND));

    struct Case {
        int key;
        int action;
    } pressed[] = {{KEY_ONE, 4},  {KEY_FIVE, 8},   {KEY_SPACE, 9}, {KEY_ESCAPE, 10}, {KEY_F11, 11},
                   {KEY_ENTER, 12}, {KEY_TAB, 13}, {KEY_LEFT, 14}, {KEY_RIGHT, 15},  {KEY_UP, 16},
                   {KEY_DOWN, 17}, {KEY_Q, 18}};
    for (const Case& c : pressed) {
        RawInputSet(ScriptFrame{}.Press(c.key).f);
        for (int a = -1; a <= ACTION_COUNT; a++) {
            bool want = a == c.action;
            EXPECT_EQ(ActionPressed(a), want) << "key " << c.key << " action " << a;
            EXPECT_EQ(ActionPressedKey(a), want);
        }
    }
    RawInputSet(ScriptFrame{}.Click(5, 5, MOUSE_BUTTON_RIGHT).f);
    EXPECT_TRUE(ActionPressed(ACT_USE_SELECTED));
    // Movement is level-triggered only.
    RawInputSet(ScriptFrame{}.Press(KEY_W).Press(KEY_UP).f);
    EXPECT_FALSE(ActionPressed(ACT_MOVE_UP));
}

TEST_F(ActionsTest, TheArrowKeysMoveExceptInDeveloperMode) {
    struct Case {
        int key, action;
    } arrows[] = {{KEY_UP, ACT_MOVE_UP}, {KEY_DOWN, ACT_MOVE_DOWN}, {KEY_LEFT, ACT_MOVE_LEFT}, {KEY_RIGHT, ACT_MOVE_RIGHT}};
    for (bool developer : {false, true}) {
        developer_mode = developer;
        for (const Case& c : arrows) {
            RawInputSet(ScriptFrame{}.Hold(c.key).f);
            for (int a = ACT_MOVE_UP; a <= ACT_MOVE_RIGHT; a++)
                EXPECT_EQ(ActionDown(a), !developer && a == c.action) << "key " << c.key << " developer " << developer;
        }
        // WASD walks in either mode.
        RawInputSet(ScriptFrame{}.Hold(KEY_A).f);
        EXPECT_TRUE(ActionDown(ACT_MOVE_LEFT));
    }
    developer_mode = false;
}

TEST_F(ActionsTest, PackCountFindAndEnsureDefaults) {
    keybinds[ACT_PAUSE][0] = 0;
    keybinds[ACT_PAUSE][1] = 0;
    keybinds[ACT_PAUSE][2] = KEY_P;
    keybinds[ACT_PAUSE][3] = KEY_ESCAPE;
    EXPECT_EQ(CountKeybinds(ACT_PAUSE), 2);
    PackBinds(ACT_PAUSE);
    EXPECT_EQ(keybinds[ACT_PAUSE][0], KEY_P);
    EXPECT_EQ(keybinds[ACT_PAUSE][1], KEY_ESCAPE);
    EXPECT_EQ(keybinds[ACT_PAUSE][2], 0);
    EXPECT_EQ(CountKeybinds(-1), 0);

    EXPECT_EQ(FindActionWithKey(KEY_UP), ACT_MOVE_UP);  // slot 1 of action 0 before action 16
    EXPECT_EQ(FindActionWithKey(-2), ACT_USE_SELECTED);
    EXPECT_EQ(FindActionWithKey(0), -1);
    EXPECT_EQ(FindActionWithKey(KEY_Z), -1);

    for (int s = 0; s < BIND_SLOTS; s++) keybinds[ACT_MENU_NEXT][s] = 0;
    keybinds[ACT_MOVE_LEFT][0] = 0;  // A gone, LEFT stays
    EnsureDefaultsIfEmpty();
    EXPECT_EQ(keybinds[ACT_MENU_NEXT][0], KEY_TAB);
    EXPECT_EQ(keybinds[ACT_MOVE_LEFT][0], KEY_LEFT);
    EXPECT_EQ(keybinds[ACT_MOVE_LEFT][1], 0);
    EXPECT_EQ(keybinds[ACT_PAUSE][0], KEY_P);
}

TEST_F(ActionsTest, AddKeybindConflictRules) {
    struct Case {
        int action;
        int code;
        bool ok;
    } cases[] = {
        {ACT_MENU_NEXT, KEY_ENTER, true},    // round end and menus share no bit
        {ACT_MENU_UP, KEY_TAB, false},       // TAB is MENU NEXT, same context
        {ACT_MENU_UP, KEY_ESCAPE, true},     // PAUSE is play only
        {ACT_PAUSE, KEY_F11, false},         // FULLSCREEN is everywhere
        {ACT_MENU_DOWN, KEY_F11, false},
        {ACT_NEXT_ROUND, KEY_F11, false},
        {ACT_MENU_UP, KEY_UP, false},        // the action already holds it
        {ACT_BACK_TO_MENU, KEY_ENTER, false},  // shares round end with NEXT ROUND
        {ACT_PAUSE, 0, false},
        {19, KEY_P, false},
        {-1, KEY_P, false},
        {ACT_USE_ITEM_1, KEY_P, true},
    };
    for (const Case& c : cases) {
        ResetKeybindsToDefault();
        EXPECT_EQ(AddKeybind(c.action, c.code), c.ok) << "action " << c.action << " code " << c.code;
        if (c.ok) {
            EXPECT_EQ(keybinds[c.action][CountKeybinds(c.action) - 1], c.code);
        }
    }
    // A full row takes no more.
    ResetKeybindsToDefault();
    EXPECT_TRUE(AddKeybind(ACT_PAUSE, KEY_P));
    EXPECT_TRUE(AddKeybind(ACT_PAUSE, KEY_O));
    EXPECT_TRUE(AddKeybind(ACT_PAUSE, KEY_I));
    EXPECT_FALSE(AddKeybind(ACT_PAUSE, KEY_U));
    EXPECT_EQ(CountKeybinds(ACT_PAUSE), 4);
    // Adding packs a row with a hole first.
    keybinds[ACT_USE_ITEM_1][0] = 0;
    keybinds[ACT_USE_ITEM_1][2] = KEY_Z;
    EXPECT_TRUE(AddKeybind(ACT_USE_ITEM_1, KEY_X));
    EXPECT_EQ(keybinds[ACT_USE_ITEM_1][0], KEY_Z);
    EXPECT_EQ(keybinds[ACT_USE_ITEM_1][1], KEY_X);
}

TEST_F(ActionsTest, ReplaceAndRemove) {
    EXPECT_TRUE(ReplaceKeybind(ACT_MOVE_UP, 0, KEY_W));     // same code: no change
    EXPECT_FALSE(ReplaceKeybind(ACT_MOVE_UP, 0, KEY_S));    // MOVE DOWN, play context
    EXPECT_FALSE(ReplaceKeybind(ACT_MOVE_UP, 0, KEY_UP));   // own slot 1
    EXPECT_FALSE(ReplaceKeybind(ACT_MOVE_UP, 2, KEY_I));    // empty slot
    EXPECT_FALSE(ReplaceKeybind(ACT_MOVE_UP, 4, KEY_I));
    EXPECT_FALSE(ReplaceKeybind(ACT_MOVE_UP, 0, 0));
    EXPECT_TRUE(ReplaceKeybind(ACT_MOVE_UP, 0, KEY_I));
    EXPECT_EQ(keybinds[ACT_MOVE_UP][0], KEY_I);
    EXPECT_EQ(FindConflictingAction(KEY_UP, ACT_MOVE_UP), ACT_MOVE_UP);
    EXPECT_EQ(FindConflict(KEY_UP, ACT_MOVE_UP, 1), -1);
    EXPECT_EQ(FindConflict(0, ACT_MOVE_UP, -1), -1);
    EXPECT_EQ(FindConflict(KEY_UP, 30, -1), -1);

    int before[ACTION_COUNT][BIND_SLOTS];
    memcpy(before, keybinds, sizeof before);
    EXPECT_FALSE(RemoveKeybind(ACT_PAUSE, 0));  // last binding stays
    EXPECT_FALSE(RemoveKeybind(ACT_PAUSE, 1));  // empty slot
    EXPECT_FALSE(RemoveKeybind(ACT_PAUSE, -1));
    EXPECT_EQ(memcmp(before, keybinds, sizeof before), 0);

    ASSERT_TRUE(AddKeybind(ACT_MOVE_UP, KEY_K));  // I, UP, K
    EXPECT_TRUE(RemoveKeybind(ACT_MOVE_UP, 0));
    EXPECT_EQ(keybinds[ACT_MOVE_UP][0], KEY_UP);
    EXPECT_EQ(keybinds[ACT_MOVE_UP][1], KEY_K);
    EXPECT_EQ(keybinds[ACT_MOVE_UP][2], 0);
    EXPECT_EQ(keybinds[ACT_MOVE_UP][3], 0);
}

std::string MoveHint(int len = 64) {
    char buf[64];
    FormatMoveHint(buf, len);
    return buf;
}

std::string UseHint(int len = 64) {
    char buf[64];
    FormatUseSlotHint(buf, len);
    return buf;
}

TEST_F(ActionsTest, MoveHint) {
    EXPECT_EQ(MoveHint(), "W/A/S/D");
    keybinds[ACT_MOVE_LEFT][0] = 0;
    EXPECT_EQ(MoveHint(), "W/S/D");
    for (int a = 0; a < 4; a++) keybinds[a][0] = 0;
    EXPECT_EQ(MoveHint(), "MOVE");
    ResetKeybindsToDefault();
    keybinds[ACT_MOVE_UP][0] = KEY_UP;
    keybinds[ACT_MOVE_LEFT][0] = KEY_LEFT;
    EXPECT_EQ(MoveHint(), "UP/LEFT/S/D");
    EXPECT_EQ(MoveHint(8), "UP/LEFT");  // the next token would not fit whole
}

TEST_F(ActionsTest, UseSlotHint) {
    struct Case {
        int codes[5];
        const char* hint;
    } cases[] = {
        {{49, 50, 51, 52, 53}, "1-5"},
        {{65, 66, 67, 68, 69}, "A-E"},
        {{49, 50, 51, 52, 54}, "1/2/3/4/6"},
        {{49, 50, 51, 52, 0}, "1/2/3/4"},
        {{0, 0, 0, 0, 0}, "1-5"},
        {{290, 291, 292, 293, 294}, "F1/F2/F3/F4/F5"},
        {{53, 52, 51, 50, 49}, "5/4/3/2/1"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 5; i++) keybinds[ACT_USE_ITEM_1 + i][0] = c.codes[i];
        EXPECT_EQ(UseHint(), c.hint);
    }
    for (int i = 0; i < 5; i++) keybinds[ACT_USE_ITEM_1 + i][0] = 340 + i;  // L-SHIFT .. R-SHIFT
    EXPECT_EQ(UseHint(), "L-SHIFT/L-CTRL/L-ALT/L-WIN/R-SHIFT");
    EXPECT_EQ(UseHint(20), "L-SHIFT/L-CTRL");  // stops at the last token that fits
}

TEST_F(ActionsTest, AppendBindToken) {
    char buf[8];
    int pos = 0;
    AppendBindToken(buf, sizeof buf, &pos, "");
    EXPECT_EQ(pos, 0);
    AppendBindToken(buf, sizeof buf, &pos, "LONGTOKEN");  // first token is cut to fit
    EXPECT_STREQ(buf, "LONGTOK");
    EXPECT_EQ(pos, 7);
    AppendBindToken(buf, sizeof buf, &pos, "A");  // no room: dropped whole
    EXPECT_STREQ(buf, "LONGTOK");
    pos = 0;
    AppendBindToken(buf, sizeof buf, &pos, "AB");
    AppendBindToken(buf, sizeof buf, &pos, "CD");
    EXPECT_STREQ(buf, "AB/CD");
    AppendBindToken(buf, sizeof buf, &pos, "E");  // 5 + 1 + 1 = 7 < 8 fits
    EXPECT_STREQ(buf, "AB/CD/E");
}

}  // namespace
