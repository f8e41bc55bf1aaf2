// Achievements: tiered progress, claiming and the skins and track they grant.
#include "progress/achievements.h"

#include "core/pending.h"

int ach_claimed[ACH_COUNT][ACH_TIERS] = {};

// ---- Not built yet ----------------------------------------------------------------------
void CheckAchievementSkinUnlocks() { PENDING_STUB(); }
