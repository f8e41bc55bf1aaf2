// Achievements: tiered progress, claiming and the tier-6 skin unlocks.
#pragma once

constexpr int ACH_COUNT = 47;
constexpr int ACH_TIERS = 6;

extern int ach_claimed[ACH_COUNT][ACH_TIERS];  // 1 when tier t of achievement a was claimed

// Grants the tier-6 skins and track whose conditions are met (every menu frame).
void CheckAchievementSkinUnlocks();
