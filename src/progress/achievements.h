// Achievements: 47 tiered goals measured from the statistics, the shop, the
// artifact collection and the challenge records; claiming a reached tier for
// its coin reward; and the skins and track granted at tier 6.
#pragma once

constexpr int ACH_COUNT = 47;
constexpr int ACH_TIERS = 6;

// Indices of the achievements the rest of the game names.
enum AchievementId {
    ACH_VETERAN = 0,
    ACH_EXPLORER = 1,
    ACH_COIN_HOARDER = 2,
    ACH_SLAYER = 3,
    ACH_RICH = 5,
    ACH_OVERACHIEVER = 8,
    ACH_PERFECTIONIST = 9,
    ACH_UNBEATEN_CHAMPION = 24,
};

// One achievement's progress: the measured value and its n rising thresholds.
struct AchievementProgress {
    int value;
    int thresholds[ACH_TIERS];  // only the first n are used
    int n;                      // number of tiers: 4 or 6
};

// One catalogue entry: what the page shows and the tiers.
struct AchievementInfo {
    const char* title;
    const char* description;  // "Unbeaten Champion" shows its next goal instead
    int n;
    int thresholds[ACH_TIERS];
};

// What the challenge records contribute: total completions, challenges
// completed at least once, distinct daily seeds played.
struct AchievementChallengeCounts {
    int completions, distinctChallenges, dailySeeds;
};

extern int ach_claimed[ACH_COUNT][ACH_TIERS];  // 1 when tier t of achievement a was claimed
extern const int ACH_REWARDS[ACH_TIERS];       // coins per tier index: 50 .. 3000
extern const char* const UNBEATEN_GOAL[ACH_TIERS];
extern const AchievementInfo ACHIEVEMENTS[ACH_COUNT];

// ---- Progress ---------------------------------------------------------------------------
// Fills the 47 records from the current statistics, shop, artifacts and challenge records.
void BuildAchievementProgress(AchievementProgress out[ACH_COUNT]);
// "Unbeaten Champion"'s value: the best round, held below the next boss not yet
// defeated (unbeatenLevel 2 = the first boss defeated .. 6 = the fifth).
int UnbeatenChampionValue(int bestRound, int unbeatenLevel);
// Number of thresholds the value has reached.
int AchievementTiers(const AchievementProgress& p);
// The lowest reached tier of achievement a not claimed yet, -1 for none.
int AchievementClaimableTier(int a, const AchievementProgress& p);
// Reached tiers waiting to be claimed, over every achievement.
int AchievementClaimableCount();
// The description a row shows: the catalogue's, or the next goal of "Unbeaten Champion".
const char* AchievementDescription(int a, const AchievementProgress& p);
// Overachiever's value: tiers reached over every achievement but the two computed ones.
int AchievementTiersEarned();
// Perfectionist's value: achievements (but the two computed ones) with every tier reached.
int AchievementsMaxed();
// Coins paid so far for claimed tiers.
int AchievementRewardsClaimed();

// ---- Claiming and unlocks -----------------------------------------------------------
// Claims the lowest claimable tier of achievement a: pays its reward into the
// balance and the coin total, counts it apart from run coins, saves the
// statistics and then the shop. Returns the reward paid, 0 when nothing was claimable.
int ClaimAchievementReward(int a);
// Grants the tier-6 skins and track whose conditions are met (every menu
// frame); rewrites the shop file when anything was granted. True when something was.
bool CheckAchievementSkinUnlocks();

// ---- Seams and reset --------------------------------------------------------------------
// Tests: where the challenge counts come from; null goes back to the challenge records.
void AchievementsSetChallengeSource(AchievementChallengeCounts (*source)());
