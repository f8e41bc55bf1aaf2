// Player skins: the catalogue (names, prices, shop sections, achievement
// skins), ownership, buying and equipping, and each skin's body colour. The
// figures themselves are drawn with the player (floors/skin_draw.h).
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

// ---- Buying and equipping -------------------------------------------------------------
// True when a skin can be bought now: for sale, not owned, the balance covers its price.
bool CanBuySkin(int skin);
// Buys a skin and equips it at once; writes the statistics and the shop. False
// (nothing changed) when it cannot be bought.
bool BuySkin(int skin);
// Equips an owned skin and writes the shop; false for an unowned or unknown skin.
bool EquipSkin(int skin);

// ---- Colour ------------------------------------------------------------------------------
extern const Color SKIN_TABLE[22];  // the fixed colours of the plain skins 0..21
// Body colour of a skin at time `now` (seconds): fixed for 0..21 and 43..51,
// pulsing for 22..42 (25 cycles the hue every 6 s, 27 stays green), light
// grey for any other id.
Color SkinColorAt(int skin, double now);
// Body colour of a skin at the game's current time.
Color GetSkinColor(int skin);
