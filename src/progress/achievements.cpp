// Achievements: the catalogue, progress recomputed from its sources, claiming
// and the tier-6 unlocks.
#include "progress/achievements.h"
#include "progress/coins.h"

#include "audio/music.h"
#include "challenges/challenges.h"
#include "core/collection.h"
#include "core/world.h"
#include "progress/shop.h"
#include "progress/skins.h"
#include "progress/stats.h"

int ach_claimed[ACH_COUNT][ACH_TIERS] = {};

const int ACH_REWARDS[ACH_TIERS] = {50, 100, 250, 500, 1000, 3000};

const char* const UNBEATEN_GOAL[ACH_TIERS] = {
    "Reach Round 5",           "Defeat the Chaos Warden",  "Defeat the Crimson Herald",
    "Defeat the Inferno Hydra", "Defeat the Obsidian Brute", "Defeat the Ashen Wraith",
};

// ---- Catalogue ---------------------------------------------------------------------------

const AchievementInfo ACHIEVEMENTS[ACH_COUNT] = {
    {"Veteran", "Play games", 6, {25, 50, 100, 250, 500, 1000}},
    {"Explorer", "Play rounds", 6, {100, 250, 800, 2000, 4000, 10000}},
    {"Coin Hoarder", "Collect coins", 6, {250, 1000, 5000, 12000, 40000, 100000}},
    {"Slayer", "Kill enemies (total)", 6, {75, 160, 350, 1000, 2500, 5000}},
    {"Treasure Hunter", "Find treasures in one game", 6, {10, 20, 25, 30, 40, 50}},
    {"Rich", "Collect coins in one game", 6, {20, 50, 75, 100, 150, 250}},
    {"Kill Streak", "Kill enemies in one game", 6, {5, 10, 20, 35, 50, 75}},
    {"Looter", "Collect treasures (total)", 6, {100, 300, 800, 1500, 4000, 10000}},
    {"Overachiever", "Earn achievement tiers", 6, {5, 20, 40, 70, 110, 200}},
    {"Perfectionist", "Max out achievements", 6, {1, 3, 5, 10, 20, 45}},
    {"Blade Master", "Kill enemies with Sword item", 4, {25, 100, 300, 750}},
    {"Bodyguard", "Kill enemies with Shield", 4, {15, 60, 200, 500}},
    {"Dimension Hopper", "Enter portals", 4, {15, 50, 150, 400}},
    {"Phantom", "Pass through walls", 4, {10, 40, 120, 300}},
    {"Pack Rat", "Miss item pickups (inv full)", 4, {10, 35, 100, 250}},
    {"Speed Freak", "Use Speed items", 4, {20, 75, 200, 500}},
    {"Iron Wall", "Use Shield items", 4, {20, 75, 200, 500}},
    {"Demolisher", "Use Bomb items", 4, {20, 75, 200, 500}},
    {"Phase Walker", "Use Ghost Walk items", 4, {20, 75, 200, 500}},
    {"Swordsman", "Use Sword items", 4, {20, 75, 200, 500}},
    {"Fashionista", "Buy skins", 4, {1, 5, 15, 25}},
    {"Min-Maxer", "Buy upgrades", 4, {2, 6, 12, 20}},
    {"Privileged", "Buy perks", 4, {1, 2, 4, 6}},
    {"Boss Slayer", "Defeat bosses", 6, {6, 18, 48, 90, 180, 300}},
    {"Unbeaten Champion", "", 6, {5, 10, 20, 30, 40, 50}},
    {"Round Tycoon", "Collect coins in one round", 4, {38, 75, 125, 200}},
    {"Midas", "Use Gold Touch", 4, {5, 20, 60, 150}},
    {"Arrow Dodger", "Clear Trap rooms", 4, {3, 10, 30, 80}},
    {"Night Owl", "Clear Dark rooms", 4, {3, 10, 30, 80}},
    {"Floor is Lava", "Clear Lava rooms", 4, {3, 10, 30, 80}},
    {"Coin Rusher", "Clear Coin Rush rooms", 4, {2, 8, 25, 60}},
    {"Artillerist", "Hit bosses with cannons", 4, {5, 20, 50, 120}},
    {"Dungeon Regular", "Reach Round 10 in main-game runs", 6, {10, 30, 75, 150, 350, 750}},
    {"Deep Runner", "Reach Round 20 in main-game runs", 6, {1, 3, 10, 30, 75, 200}},
    {"Trailblazer", "Walk tiles in the main game", 6, {250, 1000, 15000, 35000, 75000, 150000}},
    {"Golden Hand", "Gold Touch enemy kills in the main game", 4, {10, 25, 60, 150}},
    {"Hidden Explorer", "Enter side rooms", 4, {1, 3, 8, 20}},
    {"Gate Breaker", "Unlock side-room entrances", 4, {1, 2, 5, 12}},
    {"Through the Violet", "Enter artifact-room portals", 4, {1, 3, 8, 20}},
    {"Relic Collection", "Own different artifacts", 6, {1, 3, 5, 10, 14, 18}},
    {"Key Finder", "Collect keys in all modes", 6, {1, 3, 5, 15, 25, 40}},
    {"Lockbreaker", "Open locks with keys", 6, {1, 3, 6, 10, 20, 30}},
    {"Key Collector", "Use different key types on locks", 4, {1, 3, 6, 10}},
    {"Challenger", "Complete challenges", 6, {1, 3, 5, 8, 13, 20}},
    {"Challenge Tour", "Complete different challenges", 6, {1, 3, 5, 8, 12, 16}},
    {"Daily Habit", "Start daily seeds on consecutive days", 4, {2, 3, 5, 7}},
    {"Daily Explorer", "Play different daily seeds", 6, {1, 3, 7, 20, 35, 50}},
};
static_assert(sizeof ACHIEVEMENTS / sizeof ACHIEVEMENTS[0] == ACH_COUNT, "one entry per achievement");

// ---- Sources -------------------------------------------------------------------------------

static AchievementChallengeCounts (*challengeSource)() = nullptr;  // null: the challenge records

// Tests: where the challenge counts come from; null goes back to the challenge records.
void AchievementsSetChallengeSource(AchievementChallengeCounts (*source)()) { challengeSource = source; }

// Completions, distinct challenges completed and distinct daily seeds.
static AchievementChallengeCounts ChallengeCounts() {
    if (challengeSource) return challengeSource();
    ChallengeStatsSummary s = ChallengeGetStatsSummary();
    return {s.challengeCompletions, s.challengesCompleted, s.dailySeedsPlayed};
}

// Skins owned besides the starting one.
static int SkinsBought() {
    int n = 0;
    for (int i = 1; i < SKIN_COUNT; i++) n += skin_owned[i] != 0;
    return n;
}

// Artifacts in the collection.
static int ArtifactsOwned() {
    int n = 0;
    for (bool owned : artifactOwned) n += owned;
    return n;
}

// "Unbeaten Champion" measures what its goals say: the best round reached, but
// never past the next boss not yet defeated, since every goal after "Reach
// Round 5" names a boss: dying to the round-10 boss counts as round 9.
int UnbeatenChampionValue(int bestRound, int unbeatenLevel) {
    if (unbeatenLevel >= 6) return bestRound;  // the fifth boss fell: nothing left to defeat
    int bossesBeaten = unbeatenLevel >= 2 ? unbeatenLevel - 1 : 0;
    int cap = 10 * bossesBeaten + 9;
    return bestRound < cap ? bestRound : cap;
}

// The measured value of every achievement except the two computed from the others.
static int SourceValue(int a, const AchievementChallengeCounts& ch) {
    const StatsBreakdown& b = statsBreakdown;
    switch (a) {
        case 0: return global_games_played;
        case 1: return global_rounds;
        case 2: return global_totcoi;
        case 3: return global_totkills;
        case 4: return hs_trs;
        case 5: return hs_coi;
        case 6: return hs_kills;
        case 7: return global_tottrs;
        case 10: return global_kills_sword;
        case 11: return global_kills_shield;
        case 12: return global_portals;
        case 13: return global_ghostwalk_walls;
        case 14: return global_inv_full;
        case 15: return global_use_spd;
        case 16: return global_use_shd;
        case 17: return global_use_bmb;
        case 18: return global_use_wlk;
        case 19: return global_use_swd;
        case 20: return SkinsBought();
        case 21: return spd_level + shd_level + wlk_level + swd_level + bmb_level + gld_level;
        case 22: return perk_slots + perk_magnet + perk_shield2;
        case 23: return global_bosses_killed;
        case 24: return UnbeatenChampionValue(hs_round, hs_unbeaten);
        case 25: return hs_coi_round;
        case 26: return global_use_gld;
        case 27: return global_rooms_trap;
        case 28: return global_rooms_dark;
        case 29: return global_rooms_lava;
        case 30: return global_rooms_coinrush;
        case 31: return global_cannon_hits;
        case 32: return b.runsReachingRound10;
        case 33: return b.runsReachingRound20;
        case 34: return b.tilesWalked;
        case 35: return b.goldTouchKills;
        case 36: return b.sideRoomsEntered;
        case 37: return b.sideGatesOpened;
        case 38: return b.artifactPortalsEntered;
        case 39: return ArtifactsOwned();
        case 40: return b.keysCollected;
        case 41: {
            long long sum = 0;
            for (int n : b.locksOpenedByKind) sum += n;
            return sum > 2147483647LL ? 2147483647 : (int)sum;
        }
        case 42: {
            int kinds = 0;
            for (int n : b.locksOpenedByKind) kinds += n > 0;
            return kinds;
        }
        case 43: return ch.completions;
        case 44: return ch.distinctChallenges;
        case 45: return b.bestDailyStreak;
        case 46: return ch.dailySeeds;
        default: return 0;
    }
}

// ---- Progress ---------------------------------------------------------------------------

// Number of thresholds the value has reached (they rise, so counting stops at the first miss).
int AchievementTiers(const AchievementProgress& p) {
    int n = p.n < 0 ? 0 : (p.n > ACH_TIERS ? ACH_TIERS : p.n);
    int t = 0;
    while (t < n && p.value >= p.thresholds[t]) t++;
    return t;
}

// Fills the 47 records; Overachiever and Perfectionist come last, from the other 45.
void BuildAchievementProgress(AchievementProgress out[ACH_COUNT]) {
    AchievementChallengeCounts ch = ChallengeCounts();
    int tiers = 0, maxed = 0;
    for (int a = 0; a < ACH_COUNT; a++) {
        AchievementProgress& p = out[a];
        p.n = ACHIEVEMENTS[a].n;
        for (int t = 0; t < ACH_TIERS; t++) p.thresholds[t] = ACHIEVEMENTS[a].thresholds[t];
        if (a == ACH_OVERACHIEVER || a == ACH_PERFECTIONIST) continue;
        p.value = SourceValue(a, ch);
        if (a == ACH_UNBEATEN_CHAMPION) {
            // Tiers claimed before it counted boss defeats stay reached.
            for (int t = p.n - 1; t >= 0; t--) {
                if (!ach_claimed[a][t]) continue;
                if (p.value < p.thresholds[t]) p.value = p.thresholds[t];
                break;
            }
        }
        int reached = AchievementTiers(p);
        tiers += reached;
        maxed += reached == p.n;
    }
    out[ACH_OVERACHIEVER].value = tiers;
    out[ACH_PERFECTIONIST].value = maxed;
}

// The lowest reached tier of achievement a not claimed yet, -1 for none.
int AchievementClaimableTier(int a, const AchievementProgress& p) {
    if (a < 0 || a >= ACH_COUNT) return -1;
    int reached = AchievementTiers(p);
    for (int t = 0; t < reached; t++)
        if (!ach_claimed[a][t]) return t;
    return -1;
}

// Reached tiers waiting to be claimed, over every achievement.
int AchievementClaimableCount() {
    AchievementProgress p[ACH_COUNT];
    BuildAchievementProgress(p);
    int n = 0;
    for (int a = 0; a < ACH_COUNT; a++) {
        int reached = AchievementTiers(p[a]);
        for (int t = 0; t < reached; t++) n += !ach_claimed[a][t];
    }
    return n;
}

// The description a row shows: "Unbeaten Champion" names its next goal.
const char* AchievementDescription(int a, const AchievementProgress& p) {
    if (a < 0 || a >= ACH_COUNT) return "";
    if (a != ACH_UNBEATEN_CHAMPION) return ACHIEVEMENTS[a].description;
    int t = AchievementTiers(p);
    return UNBEATEN_GOAL[t < ACH_TIERS - 1 ? t : ACH_TIERS - 1];
}

// Overachiever's value.
int AchievementTiersEarned() {
    AchievementProgress p[ACH_COUNT];
    BuildAchievementProgress(p);
    return p[ACH_OVERACHIEVER].value;
}

// Perfectionist's value.
int AchievementsMaxed() {
    AchievementProgress p[ACH_COUNT];
    BuildAchievementProgress(p);
    return p[ACH_PERFECTIONIST].value;
}

// Coins paid so far for claimed tiers.
int AchievementRewardsClaimed() {
    int sum = 0;
    for (const auto& row : ach_claimed)
        for (int t = 0; t < ACH_TIERS; t++)
            if (row[t]) sum += ACH_REWARDS[t];
    return sum;
}

// ---- Claiming and unlocks -----------------------------------------------------------

// Claims the lowest claimable tier: the reward goes into the balance and the
// lifetime coin total directly (no run-mode gate, so it counts towards Coin
// Hoarder), is kept apart from run coins, and both files are written.
int ClaimAchievementReward(int a) {
    if (a < 0 || a >= ACH_COUNT) return 0;
    AchievementProgress p[ACH_COUNT];
    BuildAchievementProgress(p);
    int t = AchievementClaimableTier(a, p[a]);
    if (t < 0) return 0;
    int reward = ACH_REWARDS[t];
    ach_claimed[a][t] = 1;
    AddCoinsSaturated(&coin_balance, reward);
    AddCoinsSaturated(&global_totcoi, reward);
    StatsRecordUnclassifiedCoins(reward);
    SaveAfterPurchase();
    return reward;
}

// One tier-6 grant: a skin (or a track) and the test that earns it.
struct UnlockRule {
    int skin;   // -1 for the track
    int track;  // -1 for a skin
};
static const UnlockRule UNLOCKS[6] = {{30, -1}, {31, -1}, {32, -1}, {33, -1}, {41, -1}, {-1, 7}};

// True when an unlock rule's condition holds.
static bool UnlockEarned(int rule, int tiersEarned) {
    switch (rule) {
        case 0: return global_games_played >= 1000;
        case 1: return global_rounds >= 10000;
        case 2: return global_totcoi >= 100000 && hs_coi >= 250;
        case 3: return global_totkills >= 5000;
        default: return tiersEarned >= 200;  // Sunblade and the Overachievers track
    }
}

// Grants every earned skin and track not owned yet; saves the shop once if anything changed.
bool CheckAchievementSkinUnlocks() {
    int tiersEarned = -1;  // computed only when a rule needs it
    bool granted = false;
    for (int i = 0; i < 6; i++) {
        const UnlockRule& u = UNLOCKS[i];
        int* flag = u.skin >= 0 ? &skin_owned[u.skin] : &music_owned[u.track];
        if (*flag) continue;
        if (i >= 4 && tiersEarned < 0) tiersEarned = AchievementTiersEarned();
        if (!UnlockEarned(i, tiersEarned)) continue;
        *flag = 1;
        granted = true;
    }
    if (granted) SaveShop();
    return granted;
}
