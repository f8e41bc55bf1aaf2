// Achievements: tiered progress, claiming and the tier-6 skin unlocks.
#pragma once

// Grants the tier-6 skins and track whose conditions are met (every menu frame).
void CheckAchievementSkinUnlocks();
