// Achievement storage.
#include "progress/achievements.h"

int ach_claimed[ACH_COUNT][ACH_TIERS] = {};
