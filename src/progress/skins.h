// Player skins: the catalogue (names, prices, shop sections, achievement
// skins), ownership and the equipped skin.
#pragma once

#include <raylib.h>

constexpr int SKIN_COUNT = 52;
constexpr int SKIN_SECTION_COUNT = 5;

extern int skin_owned[SKIN_COUNT];  // owned flag per skin; skin 0 is always owned
extern int skin_equipped;           // index of the equipped skin

extern const char* const SKIN_NAMES[SKIN_COUNT];
extern const int SKIN_PRICES[SKIN_COUNT];  // 0 = not for sale (achievement skins)

// One section of the skins tab: its ids in display order and its card rows.
struct SkinSection {
    const char* name;
    const int* ids;
    int count;
    int rows;
};
extern const int COMMON_IDS[22];
extern const int UNCOMMON_IDS[8];
extern const int RARE_IDS[12];
extern const int EPIC_IDS[7];
extern const int LEGENDARY_IDS[3];
// COMMON, UNCOMMON, RARE, EPIC, LEGENDARY, in drawing order.
extern const SkinSection SKIN_SECTIONS[SKIN_SECTION_COUNT];

// ---- Catalogue -----------------------------------------------------------------------
// Name of a skin ("" outside 0..51).
const char* SkinName(int skin);
// Price of a skin, 0 when it is not for sale or unknown.
int SkinPrice(int skin);
// True for the skins granted by achievements instead of bought.
bool IsAchievementSkin(int skin);
// What unlocks an achievement skin ("" for every other skin).
const char* SkinUnlockHint(int skin);
// True when a skin is owned (false outside 0..51).
bool SkinOwned(int skin);

// ---- Drawing -------------------------------------------------------------------------
// Colour of a skin.
Color GetSkinColor(int skin);
