// Statistics page: the rows built afresh each frame, their formats and groups,
// the toggle click and scrolling taken inside the drawing pass, and the drawing.
#include "ui/stats_page.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/colours.h"
#include "core/raw_input.h"
#include "core/shapes.h"
#include "core/world.h"
#include "progress/achievements.h"
#include "progress/shop.h"
#include "progress/skins.h"
#include "progress/stats.h"
#include "secrets/design_library.h"
#include "ui/artifacts_page.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"

// Bit set of open groups, tested by StatsRowShown and flipped by XOR in StatsPageHandleClick; 0
// means every group is shut and only headers and ungrouped rows show.
int expandedStats = 0;
// Pixels the list is scrolled down; it is clamped to StatsMaxScroll each frame, and ResetStatsPage
// and StatsPageClosed put it back to 0.
int statScroll = 0;

// PageClicksAllowed reads this in StatsPageHandleInput to ignore clicks on the frame that opened
// the page.
static PageOpening opening = {};  // open last menu frame, opened this one
// Set by StatsPageSetChallengeSource; when non-null, BuildStatsRows calls it in place of
// ChallengeGetStatsSummary.
static ChallengeStatsSummary (*challengeSource)() = nullptr;  // null: the challenge records

// Puts the page state back to start-up values.
void ResetStatsPage() {
    // Shuts every group, scrolls back to the top and forgets the opening state, so the next open
    // counts as a fresh opening.
    expandedStats = 0;
    statScroll = 0;
    opening = {};
}

// Closing the page scrolls its list back to the top.
void StatsPageClosed() { statScroll = 0; }

// Told every menu frame whether the page is open.
void SetStatsPageOpen(bool open) {
    // Must run on every menu frame, open or not, so the opening state can tell the frame the page
    // opened on from the ones after it.
    PageOpeningStep(&opening, open);
}

// Tests: where the challenge summary comes from.
void StatsPageSetChallengeSource(ChallengeStatsSummary (*source)()) { challengeSource = source; }

// ---- Groups -------------------------------------------------------------------------

// The rows that open a group, and the rows shown under each.
struct GroupLabel {
    const char* label;
    // A single bit of expandedStats, so a row's group is opened and shut with bit operations.
    int group;
};
// Labels are matched with strcmp against the labels BuildStatsRows writes, so renaming a row in
// one place only silently stops it toggling.
static const GroupLabel TOGGLES[5] = {
    {"Total Games Played", STATS_GROUP_GAMES},     {"Total Rounds Played", STATS_GROUP_ROUNDS},
    {"Total Coins Collected", STATS_GROUP_COINS}, {"Total Enemy Kills", STATS_GROUP_KILLS},
    {"Locks Opened by Key", STATS_GROUP_LOCKS},
};
// Breakdown rows hidden until their group bit is open; the lock group's breakdown is not listed
// here but found by key name in StatsDetailGroup.
static const GroupLabel DETAILS[13] = {
    {"Played in Main Game", STATS_GROUP_GAMES},   {"Played in Challenges", STATS_GROUP_GAMES},
    {"Played in Seeded Runs", STATS_GROUP_GAMES}, {"Rounds in Main Game", STATS_GROUP_ROUNDS},
    {"Rounds in Challenges", STATS_GROUP_ROUNDS}, {"Rounds in Seeded Runs", STATS_GROUP_ROUNDS},
    {"Coins in Main Game", STATS_GROUP_COINS},    {"Coins from Achievements", STATS_GROUP_COINS},
    {"Coins in Challenges", STATS_GROUP_COINS},   {"Coins in Seeded Runs", STATS_GROUP_COINS},
    {"Kills in Main Game", STATS_GROUP_KILLS},    {"Kills in Challenges", STATS_GROUP_KILLS},
    {"Kills in Seeded Runs", STATS_GROUP_KILLS},
};

// The group bit a row opens and shuts, 0 for none.
int StatsToggleGroup(const char* label) {
    // A null label opens nothing; otherwise the first exact match wins.
    if (!label) return 0;
    for (const GroupLabel& g : TOGGLES)
        if (strcmp(g.label, label) == 0) return g.group;
    return 0;
}

// The group bit under which a row is shown: the breakdown rows and every key's name.
int StatsDetailGroup(const char* label) {
    // A null label belongs to no group, so the row always shows.
    if (!label) return 0;
    for (const GroupLabel& g : DETAILS)
        if (strcmp(g.label, label) == 0) return g.group;
    // Any row whose label equals a universal key's display name falls under the locks group,
    // whatever section it sits in.
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++)
        if (strcmp(UniversalKeyDisplayName(k), label) == 0) return STATS_GROUP_LOCKS;
    return 0;
}

// True when a row shows with the groups open now.
bool StatsRowShown(const StatsRow& row) {
    // Headers show even when their group is shut.
    if (row.header) return true;
    int g = StatsDetailGroup(row.label);
    // Rows in no group always show; grouped rows need their bit set.
    return g == 0 || (expandedStats & g) != 0;
}

// ---- Rows ---------------------------------------------------------------------------

// Writes a value in a row format.
void FormatStatValue(double value, int format, char* buf, int size) {
    // Nothing is written for a null buffer or a size of zero or less.
    if (!buf || size <= 0) return;
    // NaN and infinities are shown as 0 (or "--" in the time formats).
    if (!std::isfinite(value)) value = 0.0;
    switch (format) {
        // Two decimals, e.g. 12.345 gives "12.35".
        case STAT_FIXED2: snprintf(buf, (size_t)size, "%.2f", value); return;
        // One decimal and a percent sign, e.g. 66.666 gives "66.7%".
        case STAT_PERCENT: snprintf(buf, (size_t)size, "%.1f%%", value); return;
        // The value is milliseconds: 1234 gives "1.23 s"; zero or less gives "--" for no record.
        case STAT_MS:
            if (value > 0.0)
                snprintf(buf, (size_t)size, "%.2f s", value / 1000.0);
            else
                snprintf(buf, (size_t)size, "--");
            return;
        case STAT_HMS: {
            // Zero and negative seconds mean no record and show "--".
            if (!(value > 0.0)) {
                snprintf(buf, (size_t)size, "--");
                return;
            }
            // Capped before the cast so huge values cannot overflow long long; fractions are
            // dropped, e.g. 3725.9 gives s = 3725 and "1:02:05", with hours unbounded.
            long long s = value > 9.0e15 ? 9000000000000000LL : (long long)value;
            snprintf(buf, (size_t)size, "%lld:%02d:%02d", s / 3600, (int)(s / 60 % 60), (int)(s % 60));
            return;
        }
        default: {
            // Clamped to the int range before the cast, then truncated toward zero, e.g. 2.9 gives
            // "2".
            double v = value > (double)INT_MAX ? (double)INT_MAX : (value < (double)INT_MIN ? (double)INT_MIN : value);
            snprintf(buf, (size_t)size, "%d", (int)v);
            return;
        }
    }
}

// 100 x part / whole, 0 for an empty whole.
static double Rate(double part, double whole) { return whole != 0.0 ? 100.0 * part / whole : 0.0; }
// part / whole, 0 for an empty whole.
static double Avg(double part, double whole) { return whole != 0.0 ? part / whole : 0.0; }

// Accent colours of the 18 groups, in page order.
static const Color GROUP_COLOR[18] = {
    {120, 200, 255, 255}, {110, 230, 170, 255}, {255, 120, 110, 255}, {255, 210, 80, 255},
    {240, 180, 70, 255},  {255, 230, 140, 255}, {250, 100, 100, 255}, {230, 90, 160, 255},
    {200, 110, 230, 255}, {255, 160, 80, 255},  {130, 220, 120, 255}, {235, 150, 245, 255},
    {190, 190, 205, 255}, {120, 170, 255, 255}, {100, 220, 230, 255}, {255, 200, 90, 255},
    {255, 160, 70, 255},  {170, 150, 255, 255},
};

// Appends rows while there is room.
struct RowWriter {
    // Caller's buffer, its capacity, rows written so far, and the index of the next header.
    StatsRow* rows;
    int cap, count, group;
    // Colour given to every row until the next header changes it.
    Color accent;

    void Header(const char* label) {
        // Header n takes colour n, and any header past the eighteenth reuses the last colour; the
        // rows after it inherit the accent.
        accent = GROUP_COLOR[group < 18 ? group : 17];
        group++;
        // Headers carry a zero value in the integer format; DrawHeaderRow draws only their label
        // and accent.
        Put(label, 0.0, STAT_INT, true);
    }
    void Row(const char* label, double value, int format = STAT_INT) { Put(label, value, format, false); }
    void Put(const char* label, double value, int format, bool header) {
        // Rows past the capacity are dropped silently, so count never exceeds cap and is the
        // number written.
        if (count >= cap) return;
        rows[count++] = {label, value, format, header, accent};
    }
};

// Builds the 150 rows from the current statistics, shop, achievements and challenge records.
int BuildStatsRows(StatsRow* rows, int cap) {
    // Nothing is built for a null buffer or no room.
    if (!rows || cap <= 0) return 0;
    const StatsBreakdown& b = statsBreakdown;
    const ModeTotals& u = b.unclassified;
    const ModeTotals* m = b.byMode;
    // The test source, when set, replaces the real challenge records.
    ChallengeStatsSummary ch = challengeSource ? challengeSource() : ChallengeGetStatsSummary();
    AchievementProgress ach[ACH_COUNT];
    // Only the two achievement rows near the end read this.
    BuildAchievementProgress(ach);

    // The main game counts the unclassified totals plus mode 0; modes 1 and 2 are the challenges
    // and seeded runs, summed as doubles.
    double mainGames = (double)u.games + m[0].games, mainRounds = (double)u.rounds + m[0].rounds;
    double mainKills = (double)u.kills + m[0].kills, mainTreasures = (double)u.treasures + m[0].treasures;
    double runCoins = (double)u.coins + m[0].coins;
    // Claimed achievement rewards are counted inside the run coins, so they are capped there and
    // subtracted: run coins 500 with 800 claimed gives 500 from achievements and 0 in the main
    // game.
    double achCoins = AchievementRewardsClaimed();
    if (achCoins > runCoins) achCoins = runCoins;
    double mainCoins = runCoins - achCoins;

    // Starts at colour index 0 with no rows; the white accent is replaced by the first header.
    RowWriter w{rows, cap, 0, 0, {255, 255, 255, 255}};
    // The order of these calls is the page order and picks each header's colour; toggle and
    // breakdown labels must match TOGGLES and DETAILS.
    w.Header("GAMES");
    // Each total is the sum of the three breakdown rows written after it.
    w.Row("Total Games Played", mainGames + m[1].games + m[2].games);
    w.Row("Played in Main Game", mainGames);
    w.Row("Played in Challenges", m[1].games);
    w.Row("Played in Seeded Runs", m[2].games);
    w.Row("Total Rounds Played", mainRounds + m[1].rounds + m[2].rounds);
    w.Row("Rounds in Main Game", mainRounds);
    w.Row("Rounds in Challenges", m[1].rounds);
    w.Row("Rounds in Seeded Runs", m[2].rounds);
    w.Row("Best Round Reached", hs_round);

    w.Header("MAIN GAME RUNS");
    w.Row("Active Play Time", b.activePlaySeconds, STAT_HMS);
    w.Row("Longest Run", b.longestRunSeconds, STAT_HMS);
    w.Row("Fastest 10 Rounds", b.fastestRound10Seconds, STAT_HMS);
    w.Row("Runs Reaching Round 5", b.runsReachingRound5);
    w.Row("Runs Reaching Round 10", b.runsReachingRound10);
    w.Row("Runs Reaching Round 20", b.runsReachingRound20);
    w.Row("Tiles Walked", b.tilesWalked);

    w.Header("CHALLENGES & SEEDS");
    w.Row("Challenges Completed", ch.challengeCompletions);
    w.Row("Different Challenges Completed", ch.challengesCompleted);
    w.Row("Challenge Attempts", ch.challengeAttempts);
    // With no attempts the rate is 0%, not a division by zero.
    w.Row("Completion Rate", Rate(ch.challengeCompletions, ch.challengeAttempts), STAT_PERCENT);
    // With no completions this shows 0.00.
    w.Row("Attempts per Completion", Avg(ch.challengeAttempts, ch.challengeCompletions), STAT_FIXED2);
    w.Row("Seeded Runs", ch.seedAttempts);
    w.Row("Different Seeds Played", ch.seedsPlayed);
    w.Row("Different Daily Seeds", ch.dailySeedsPlayed);
    w.Row("First-Try Challenge Clears", b.firstTryChallengeClears);
    // With no timed clears the average is 0, which STAT_MS shows as "--".
    w.Row("Avg. Challenge Clear Time", Avg((double)b.challengeClearMsTotal, b.challengeClearsTimed), STAT_MS);
    w.Row("Longest Daily Streak", b.bestDailyStreak);

    w.Header("COINS");
    w.Row("Coin Balance", coin_balance);
    // Includes the achievement coins, since it sums the whole run coins and not mainCoins.
    w.Row("Total Coins Collected", (double)u.coins + m[0].coins + m[1].coins + m[2].coins);
    w.Row("Coins in Main Game", mainCoins);
    w.Row("Coins from Achievements", achCoins);
    w.Row("Coins in Challenges", m[1].coins);
    w.Row("Coins in Seeded Runs", m[2].coins);
    w.Row("Most Coins in One Game", hs_coi);
    w.Row("Most Coins in One Round", hs_coi_round);

    w.Header("MAIN GAME COIN SOURCES");
    w.Row("Ground Coins", b.coinsBySource[0]);
    w.Row("Enemy Coins", b.coinsBySource[1]);
    w.Row("Boss Coins", b.coinsBySource[2]);
    w.Row("Coin Piles", b.coinsBySource[3]);
    w.Row("Gold Touch Trap Coins", b.coinsBySource[4]);
    w.Row("Coins Left on Death", b.coinsLeftOnDeath);

    w.Header("TREASURES");
    w.Row("Total Treasures", (double)u.treasures + m[0].treasures + m[1].treasures + m[2].treasures);
    w.Row("Most Treasures/Game", hs_trs);

    w.Header("KILLS");
    w.Row("Total Enemy Kills", mainKills + m[1].kills + m[2].kills);
    w.Row("Kills in Main Game", mainKills);
    w.Row("Kills in Challenges", m[1].kills);
    w.Row("Kills in Seeded Runs", m[2].kills);
    w.Row("Most Kills in One Game", hs_kills);
    w.Row("Kills by Sword", global_kills_sword);
    w.Row("Kills by Shield", global_kills_shield);
    w.Row("Gold Touch Kills", b.goldTouchKills);

    w.Header("BOSSES");
    w.Row("Bosses Defeated", global_bosses_killed);
    w.Row("Boss Damage Dealt", global_boss_dmg);
    w.Row("Cannon Hits on Bosses", global_cannon_hits);

    w.Header("MAIN GAME BOSS FIGHTS");
    w.Row("Boss Fights Started", b.bossFightsStarted);
    w.Row("Boss Fights Won", b.bossFightsWon);
    w.Row("Boss Win Rate", Rate(b.bossFightsWon, b.bossFightsStarted), STAT_PERCENT);
    w.Row("Fastest Boss Fight", b.fastestBossSeconds, STAT_HMS);

    w.Header("CHALLENGE ROOMS");
    w.Row("Trap Rooms Cleared", global_rooms_trap);
    w.Row("Dark Rooms Cleared", global_rooms_dark);
    w.Row("Lava Rooms Cleared", global_rooms_lava);
    w.Row("Coin Rush Rooms Cleared", global_rooms_coinrush);

    w.Header("MAIN GAME CLEAR RATES");
    static const char* const STARTED[4] = {"Trap Rooms Started", "Dark Rooms Started", "Lava Rooms Started",
                                           "Coin Rush Rooms Started"};
    static const char* const RATES[4] = {"Trap Clear Rate", "Dark Clear Rate", "Lava Clear Rate",
                                         "Coin Rush Clear Rate"};
    // Writes started count then clear rate for each of the four kinds in turn: eight rows.
    for (int k = 0; k < 4; k++) {
        w.Row(STARTED[k], b.roomsStartedByKind[k]);
        w.Row(RATES[k], Rate(b.roomsClearedByKind[k], b.roomsStartedByKind[k]), STAT_PERCENT);
    }
    int lethalDeaths = 0;
    // Returns the round and writes that round's death count into lethalDeaths.
    int lethalRound = StatsMostLethalRound(&lethalDeaths);
    w.Row("Most Lethal Round", lethalRound);
    w.Row("Deaths on That Round", lethalDeaths);

    w.Header("SIDE & ARTIFACT ROOMS");
    w.Row("Side Rooms Appeared", b.sideRoomsAppeared);
    w.Row("Side Rooms Entered", b.sideRoomsEntered);
    w.Row("Side Rooms Skipped", b.sideRoomsSkipped);
    w.Row("Side Gates Opened", b.sideGatesOpened);
    w.Row("Artifact Portals Entered", b.artifactPortalsEntered);
    w.Row("First Arenas Survived", b.firstArenasSurvived);
    w.Row("Artifact Ladders Used", b.artifactLaddersUsed);
    w.Row("Artifact Vaults Unlocked", b.artifactVaultsReached);
    w.Row("Artifact Treasures Collected", b.artifactTreasuresCollected);
    w.Row("Fastest Artifact Recovery", b.fastestArtifactRecoveryMs, STAT_MS);

    w.Header("DEATHS");
    // Counts every game played as one death.
    w.Row("Total Deaths", global_games_played);
    w.Row("Deaths by Enemy", global_deaths_enemy);
    w.Row("Deaths by Boss", global_deaths_boss);
    w.Row("Deaths by Trap", global_deaths_trap);
    w.Row("Deaths by Trapdoor", global_deaths_trapdoor);
    w.Row("Deaths by Lava", global_deaths_lava);
    // Every game not ended by one of the five counted causes is shown as a quit.
    w.Row("Deaths by Quitting", (double)global_games_played - global_deaths_enemy - global_deaths_boss -
                                    global_deaths_trap - global_deaths_trapdoor - global_deaths_lava);

    w.Header("GAMEPLAY");
    w.Row("Portals Entered", global_portals);
    w.Row("Keys Collected", b.keysCollected);
    w.Row("Keys Spent", b.keysSpent);
    w.Row("Key Usage Rate", Rate(b.keysSpent, b.keysCollected), STAT_PERCENT);
    w.Row("Keys Lost Unused", b.keysDiscarded);
    double locks = 0.0;
    // The total over every key kind; the per-kind rows follow, one per universal key, named after
    // the key so StatsDetailGroup files them under the locks group.
    for (int n : b.locksOpenedByKind) locks += n;
    w.Row("Locks Opened by Key", locks);
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) w.Row(UniversalKeyDisplayName(k), b.locksOpenedByKind[k]);
    w.Row("Ghost Walk Passes", global_ghostwalk_walls);
    w.Row("Inventory Full Misses", global_inv_full);

    w.Header("ITEMS USED");
    w.Row("Speed Items Used", global_use_spd);
    w.Row("Shield Items Used", global_use_shd);
    w.Row("Bomb Items Used", global_use_bmb);
    w.Row("Ghost Walk Items Used", global_use_wlk);
    w.Row("Sword Items Used", global_use_swd);
    w.Row("Gold Touch Items Used", global_use_gld);

    w.Header("SHOP");
    int skinsBought = 0;
    // Skin index 0 is never counted as bought.
    for (int i = 1; i < SKIN_COUNT; i++) skinsBought += skin_owned[i] != 0;
    w.Row("Skins Bought", skinsBought);
    // Sum of the six upgrade levels.
    w.Row("Upgrades Bought", (double)spd_level + shd_level + wlk_level + swd_level + bmb_level + gld_level);
    w.Row("Perks Bought", (double)perk_slots + perk_magnet + perk_shield2);
    double spent = 0.0;
    // Sums every spending category; the four rows below show categories 0 to 3 alone.
    for (int n : b.shopSpentByCategory) spent += n;
    w.Row("Total Shop Coins Spent", spent);
    w.Row("Coins Spent on Skins", b.shopSpentByCategory[0]);
    w.Row("Coins Spent on Upgrades", b.shopSpentByCategory[1]);
    w.Row("Coins Spent on Perks", b.shopSpentByCategory[2]);
    w.Row("Coins Spent on Music", b.shopSpentByCategory[3]);

    w.Header("ACHIEVEMENTS");
    w.Row("Achievements Completed", ach[ACH_OVERACHIEVER].value);
    w.Row("Achievements Maxed", ach[ACH_PERFECTIONIST].value);

    w.Header("AVERAGES (MAIN GAME)");
    // Main-game averages over main games; all are 0 with no games played.
    w.Row("Avg. Rounds per Game", Avg(mainRounds, mainGames), STAT_FIXED2);
    w.Row("Avg. Coins per Game", Avg(mainCoins, mainGames), STAT_FIXED2);
    w.Row("Avg. Treasures per Game", Avg(mainTreasures, mainGames), STAT_FIXED2);
    w.Row("Avg. Kills per Game", Avg(mainKills, mainGames), STAT_FIXED2);
    return w.count;
}

// ---- Layout -------------------------------------------------------------------------------

// The list spans the frame's width from 64 pixels below its top to 70 above its bottom.
StatsPageLayout GetStatsPageLayout(int width, int height) {
    StatsPageLayout l;
    l.panel = PagePanelRect(width, height);
    // The list spans 64 pixels below the frame top to 70 above its bottom.
    float top = l.panel.y + 64.0f, bottom = l.panel.y + l.panel.height - 70.0f;
    // A negative width or height on a tiny window is clamped to 0, which stops the drawing after
    // the jump button.
    l.view = {l.panel.x, top, l.panel.width > 0.0f ? l.panel.width : 0.0f, bottom > top ? bottom - top : 0.0f};
    // About seven rows fill the view, but never below STATS_ROW_MIN_H; a 560-pixel view gives
    // 80-pixel rows.
    l.rowH = l.view.height / 7.0f;
    if (l.rowH < STATS_ROW_MIN_H) l.rowH = STATS_ROW_MIN_H;
    // A 150 by 32 button whose right edge sits 44 pixels in from the frame's right edge and 16
    // below its top.
    l.jump = {l.panel.x + l.panel.width - 44.0f - 150.0f, l.panel.y + 16.0f, 150.0f, 32.0f};
    return l;
}

// The scroll offset that brings the artifact collection to the top of the list.
int StatsArtifactScroll(const StatsPageLayout& l, const StatsRow* rows, int count) {
    // At scroll 0 the collection's top less the view's top is the height of all shown rows.
    int top = (int)(StatsArtifactTop(l, rows, count, 0) - l.view.y);
    // Never past the largest scroll, so with short content the target can be below the
    // collection's true top.
    return PageClampScroll(top, StatsMaxScroll(l, rows, count));
}

// True while the list shows the artifact collection at its top.
bool StatsAtArtifacts(const StatsPageLayout& l, const StatsRow* rows, int count) {
    int target = StatsArtifactScroll(l, rows, count);
    // A target of 0 never counts as at the collection, and one pixel of slack absorbs rounding.
    return target > 0 && statScroll >= target - 1;
}

// The jump: to the artifact collection, or back to the top when it is there.
void StatsPageJump() {
    // Takes no layout or rows, so it rebuilds both itself; the static buffer keeps the rows off
    // the stack.
    UiScale ui = MakeUI();  // the page's own canvas while it takes input
    StatsPageLayout l = GetStatsPageLayout(ui.w, ui.h);
    static StatsRow rows[STATS_ROW_COUNT];
    int count = BuildStatsRows(rows, STATS_ROW_COUNT);
    // The same toggle the jump click uses in StatsPageHandleInput.
    statScroll = StatsAtArtifacts(l, rows, count) ? 0 : StatsArtifactScroll(l, rows, count);
}

// Enter on focus entry 1: the jump.
void StatsPageActivate(int entry) {
    // Other focus entries do nothing here.
    if (entry == 1) StatsPageJump();
}

// Height of a row: headers 28, others the layout's row height.
float StatsRowHeight(const StatsPageLayout& l, const StatsRow& row) {
    return row.header ? (float)STATS_HEADER_H : l.rowH;
}

// Height of the shown rows.
static float RowsHeight(const StatsPageLayout& l, const StatsRow* rows, int count) {
    float h = 0.0f;
    // Hidden rows add no height.
    for (int i = 0; i < count; i++)
        if (StatsRowShown(rows[i])) h += StatsRowHeight(l, rows[i]);
    return h;
}

// Content height: the shown rows, the collection's heading and its grid.
float StatsContentHeight(const StatsPageLayout& l, const StatsRow* rows, int count) {
    // The collection's heading and grid sit below the rows and count toward the scrollable height.
    return STATS_ARTIFACT_EXTRA + (float)STATS_ARTIFACT_ROW_H * CollectionGridRows() + RowsHeight(l, rows, count);
}

// Largest scroll offset: content less view height, at least 0.
int StatsMaxScroll(const StatsPageLayout& l, const StatsRow* rows, int count) {
    float over = StatsContentHeight(l, rows, count) - l.view.height;
    // Rounded up so the last pixel can be reached, e.g. 10.2 pixels over gives 11.
    return over > 0.0f ? (int)ceilf(over) : 0;
}

// Rectangle of row i at a scroll offset; zero height when the row is not shown.
Rectangle StatsRowRect(const StatsPageLayout& l, const StatsRow* rows, int count, int i, int scroll) {
    // Sums the shown rows before i, in the order they are drawn.
    float y = l.view.y - scroll;
    for (int k = 0; k < count && k < i; k++)
        if (StatsRowShown(rows[k])) y += StatsRowHeight(l, rows[k]);
    // A hidden or out-of-range row gets a zero-size rectangle at the y where it would start.
    if (i < 0 || i >= count || !StatsRowShown(rows[i])) return {l.view.x, y, 0.0f, 0.0f};
    return {l.view.x, y, l.view.width, StatsRowHeight(l, rows[i])};
}

// Where the artifact collection begins at a scroll offset.
float StatsArtifactTop(const StatsPageLayout& l, const StatsRow* rows, int count, int scroll) {
    // The collection starts right after the last shown row.
    return l.view.y - scroll + RowsHeight(l, rows, count);
}

// ---- Input -------------------------------------------------------------------------

// The control name of a group's row: "group:1", "group:2", ...
static const char* GroupControlName(int group, char* buf, int size) {
    // The number is the group's bit value, not an index, e.g. bit 4 gives "group:4".
    snprintf(buf, size, "group:%d", group);
    return buf;
}

// Registers the jump and the rows that open a group, as far as they show.
static void RegisterStatsControls(const StatsPageLayout& l, const StatsRow* rows, int count) {
    // The jump button is registered every frame; toggle rows follow.
    PageControlAdd(l.jump, "jump");
    char name[PAGE_CONTROL_NAME];
    for (int i = 0; i < count; i++) {
        // Headers never toggle, even if their label matched.
        int g = rows[i].header ? 0 : StatsToggleGroup(rows[i].label);
        // Rows that open nothing, or are hidden, get no control.
        if (g == 0 || !StatsRowShown(rows[i])) continue;
        Rectangle r = StatsRowRect(l, rows, count, i, statScroll);
        // Same inset as the row's drawn background; the control is bounded by the view and follows
        // statScroll.
        PageControlAddScrolled({r.x + 20.0f, r.y + 2.0f, r.width - 40.0f, r.height - 4.0f}, l.view,
                               GroupControlName(g, name, sizeof name), &statScroll);
    }
}

// The jump button: "ARTIFACTS" down to the collection, "TOP" back up.
static void DrawStatsJump(const StatsPageLayout& l, bool atArtifacts, Color colour, float t) {
    // Focus entry 1 is the jump button, matching StatsPageActivate.
    bool focused = PageFocused(1);
    // Highlighted on hover or on keyboard focus.
    bool hot = PointInRect(RawMousePos(), l.jump) || focused;
    DrawRectangleRounded(l.jump, 0.35f, 8, hot ? Shade(colour, 0.35f) : Color{22, 18, 34, 245});
    DrawRectangleRoundedLinesEx(l.jump, 0.35f, 8, 1.5f, hot ? colour : ScaleAlpha(colour, 0.6f));
    const char* label = atArtifacts ? "TOP" : "ARTIFACTS";
    PageTextCentered(label, l.jump.x + l.jump.width / 2.0f, l.jump.y + 9.0f, 16, hot ? WHITE : colour);
    if (focused) DrawMenuFocusRing(l.jump, colour, t);
}

// A left click inside the list on a row that opens a group flips that group.
bool StatsPageHandleClick(const StatsPageLayout& l, const StatsRow* rows, int count) {
    if (!RawMousePressed(MOUSE_BUTTON_LEFT)) return false;
    Vector2 m = RawMousePos();
    // Clicks outside the list are ignored here; the jump button is tested before this runs.
    if (!PointInRect(m, l.view)) return false;
    // Walks the shown rows top down, as drawn, to find the one under the pointer.
    float y = l.view.y - statScroll;
    for (int i = 0; i < count; i++) {
        if (!StatsRowShown(rows[i])) continue;
        float h = StatsRowHeight(l, rows[i]);
        if (m.y >= y && m.y < y + h) {
            int g = rows[i].header ? 0 : StatsToggleGroup(rows[i].label);
            // A click on a row that opens nothing ends the search without acting.
            if (g == 0) return false;
            char name[PAGE_CONTROL_NAME];
            PageControlNoteHit(GroupControlName(g, name, sizeof name));
            // XOR flips the bit: an open group shuts, a shut one opens.
            expandedStats ^= g;
            return true;
        }
        y += h;
    }
    return false;
}

// The wheel and the held arrows scroll the page within its content.
void StatsPageHandleScroll(const StatsPageLayout& l, const StatsRow* rows, int count) {
    // PageScrollStep moves the offset by wheel or held arrows, kept within 0 and the largest
    // scroll.
    statScroll = PageScrollStep(statScroll, StatsMaxScroll(l, rows, count));
}

// This frame's input: the jump or the toggle click (which may shorten the page), then scrolling.
void StatsPageHandleInput(const StatsPageLayout& l, const StatsRow* rows, int count) {
    // Clamped first since shown rows or the window size may have changed since the last frame.
    statScroll = PageClampScroll(statScroll, StatsMaxScroll(l, rows, count));
    // No clicks are taken on the frame the page opened.
    if (PageClicksAllowed(opening)) {
        // A click on the jump button wins and never reaches the row toggles.
        if (RawMousePressed(MOUSE_BUTTON_LEFT) && PointInRect(RawMousePos(), l.jump)) {
            PageControlNoteHit("jump");
            statScroll = StatsAtArtifacts(l, rows, count) ? 0 : StatsArtifactScroll(l, rows, count);
        } else {
            // A toggle can shorten the page; the scroll step below recomputes the largest scroll
            // and bounds the offset again.
            StatsPageHandleClick(l, rows, count);
        }
    }
    StatsPageHandleScroll(l, rows, count);
}

// ---- Drawing -------------------------------------------------------------------------------

// A header row: a band tinted in its group colour with the label.
static void DrawHeaderRow(Rectangle r, const StatsRow& row) {
    // The band is inset 20 pixels at each side and 3 at top and bottom.
    Rectangle band = {r.x + 20.0f, r.y + 3.0f, r.width - 40.0f, r.height - 6.0f};
    DrawRectangleRounded(band, 0.35f, 6, ScaleAlpha(row.accent, 0.18f));
    // A tint over the band's left half fading to transparent.
    DrawRectangleGradientH((int)band.x, (int)band.y, (int)(band.width * 0.5f), (int)band.height,
                           ScaleAlpha(row.accent, 0.22f), {0, 0, 0, 0});
    // Size 13 text centred vertically in the band.
    DrawText(row.label, (int)band.x + 12, (int)(band.y + (band.height - 13) / 2), 13, row.accent);
}

// A value row: background, colour bar, label, value, and the +/- box of a toggling row.
static void DrawValueRow(Rectangle r, const StatsRow& row, int parity, bool hot, float t) {
    // Non-zero only for rows that open a group; detail marks breakdown rows.
    int group = StatsToggleGroup(row.label);
    bool detail = StatsDetailGroup(row.label) != 0;
    Rectangle in = {r.x + 20.0f, r.y + 2.0f, r.width - 40.0f, r.height - 4.0f};
    // Alternates between two dark shades by parity to stripe the list.
    Color bg = parity ? Color{24, 20, 37, 245} : Color{17, 14, 28, 245};
    // Only toggle rows light up under the pointer.
    if (group && hot) bg = {38, 31, 58, 250};
    DrawRectangleRounded(in, 0.16f, 6, bg);
    // Breakdown rows are indented 18 pixels with a dimmer bar and label.
    float indent = detail ? 18.0f : 0.0f;
    DrawRectangleRounded({in.x + 8.0f + indent, in.y + 8.0f, 5.0f, in.height - 16.0f}, 1.0f, 4,
                         ScaleAlpha(row.accent, detail ? 0.6f : 1.0f));
    float tx = in.x + 24.0f + indent;
    // Label 16 plus gap 6 plus value 24 gives a 46-pixel block, centred in the row.
    float block = 16.0f + 6.0f + 24.0f;
    float ty = in.y + (in.height - block) / 2.0f;
    DrawText(row.label, (int)tx, (int)ty, 16, detail ? Color{185, 178, 205, 255} : Color{225, 218, 240, 255});
    char value[48];
    FormatStatValue(row.value, row.format, value, sizeof value);
    DrawText(value, (int)tx, (int)ty + 22, 24, row.accent);
    // Only toggle rows get the box: "-" when the group is open, "+" when shut.
    if (group) {
        bool open = (expandedStats & group) != 0;
        Rectangle box = {in.x + in.width - 48.0f, in.y + (in.height - 32.0f) / 2.0f, 32.0f, 32.0f};
        // Pulses between 0 and 1, dimming and brightening the box outline when not hovered.
        float pulse = 0.5f + 0.5f * sinf(t * 3.0f);
        DrawRectangleRounded(box, 0.3f, 6, hot ? ScaleAlpha(row.accent, 0.35f) : Color{30, 26, 46, 255});
        DrawRectangleRoundedLinesEx(box, 0.3f, 6, 1.5f, ScaleAlpha(row.accent, hot ? 1.0f : 0.55f + 0.2f * pulse));
        PageTextCentered(open ? "-" : "+", box.x + box.width / 2.0f, box.y + 5.0f, 22, WHITE);
        if (hot) DrawRectangleRoundedLinesEx(in, 0.16f, 6, 1.5f, ScaleAlpha(row.accent, 0.7f));
    }
}

// Draws the page and takes its input.
void DrawStatsPage(float t, int width, int height) {
    StatsPageLayout l = GetStatsPageLayout(width, height);
    static StatsRow rows[STATS_ROW_COUNT];
    // Rebuilt every frame so the values are always current.
    int count = BuildStatsRows(rows, STATS_ROW_COUNT);
    Color colour = MenuPageColor(PAGE_STATS);
    DrawSubPanel(MenuPageTitle(PAGE_STATS), colour, t, width, height);
    // Clamped before registering controls so their rectangles use a reachable offset.
    statScroll = PageClampScroll(statScroll, StatsMaxScroll(l, rows, count));
    RegisterStatsControls(l, rows, count);
    StatsPageHandleInput(l, rows, count);
    // Drawn after input so its label matches a jump taken this frame.
    DrawStatsJump(l, StatsAtArtifacts(l, rows, count), colour, t);
    // With an empty view only the panel and jump button are drawn.
    if (l.view.width <= 0.0f || l.view.height <= 0.0f) return;

    Vector2 m = RawMousePos();
    bool mouseIn = PointInRect(m, l.view);
    // Clips the rows and collection to the view.
    PageScissor((int)l.view.x, (int)l.view.y, (int)l.view.width, (int)l.view.height);
    float y = l.view.y - statScroll;
    int parity = 0;
    for (int i = 0; i < count; i++) {
        if (!StatsRowShown(rows[i])) continue;
        float h = StatsRowHeight(l, rows[i]);
        Rectangle r = {l.view.x, y, l.view.width, h};
        y += h;
        // Rows wholly outside the view are skipped, but parity advances as if drawn so the stripes
        // stay put while scrolling.
        if (r.y + r.height < l.view.y || r.y > l.view.y + l.view.height) {
            // A header resets parity, so each group's first value row gets the darker shade.
            parity = rows[i].header ? 0 : parity ^ 1;
            continue;
        }
        if (rows[i].header) {
            DrawHeaderRow(r, rows[i]);
            parity = 0;
        } else {
            bool hot = mouseIn && m.y >= r.y && m.y < r.y + r.height;
            DrawValueRow(r, rows[i], parity, hot, t);
            parity ^= 1;
        }
    }
    // The collection follows the last shown row, and the call returns the hovered artifact or a
    // negative value.
    int hovered = DrawArtifactCollection(l.panel, y, l.view, t);
    // Clipping ends before the scroll bar and tooltip so neither is cut off.
    EndScissorMode();
    // The bar's area is 8 pixels narrower than the view and shares the content height used for the
    // largest scroll.
    DrawPageScrollBar({l.view.x, l.view.y, l.view.width - 8.0f, l.view.height}, StatsContentHeight(l, rows, count),
                      statScroll, colour);
    // The tooltip is drawn last, over the page, only while an artifact is hovered.
    if (hovered >= 0) DrawArtifactLocationTooltip(hovered, m, width, height);
}
