// Skin catalogue and storage.
#include "progress/skins.h"

#include "core/pending.h"
#include "core/world.h"

int skin_owned[SKIN_COUNT] = {1};
int skin_equipped = 0;

const char* const SKIN_NAMES[SKIN_COUNT] = {
    "Green", "Red", "Orange", "Yellow", "Lime", "Cyan", "Blue", "Violet", "Magenta", "White",  // 0..9
    "Brown", "Black", "Pink", "Grey", "Forest", "Crimson", "Amber", "Gold", "Viridian",        // 10..18
    "Glacial", "Sapphire", "Void", "Pyro", "Phantom", "Cyber", "Chroma", "Biohazard",          // 19..26
    "Alien", "Skull", "Angel", "Chronovore", "Cartographer", "Midas", "Blade Legend",          // 27..33
    "Constellation", "Ascendant", "Poptart Cat", "Apex Rex", "Skullvoid", "Bloodguard",        // 34..39
    "Stormshield", "Sunblade", "Black Hole", "Ember Fox", "Veil Dancer", "Ossuary Knight",     // 40..45
    "Glass Seraph", "Gilt Jackal", "Ember Marrow", "Glass Echo", "Cinder Sovereign",           // 46..50
    "Gilded Oracle",                                                                            // 51
};
static_assert(sizeof SKIN_NAMES / sizeof SKIN_NAMES[0] == SKIN_COUNT, "one name per skin");

const int SKIN_PRICES[SKIN_COUNT] = {
    100,  100,  100, 100, 100, 100, 100,  100,  100,  100,  100,  100,  100, 100,  // 0..13
    150,  150,  150, 150, 150, 150, 150,  150,                                     // 14..21
    600,  600,  400, 400, 600, 1000, 600, 1000,                                    // 22..29
    0,    0,    0,   0,   400, 750,  2000, 2000,                                   // 30..37
    1000, 1000, 1000, 0,  1000,                                                    // 38..42
    400,  400,  400, 400, 400, 400,  400,  500, 500,                               // 43..51
};
static_assert(sizeof SKIN_PRICES / sizeof SKIN_PRICES[0] == SKIN_COUNT, "one price per skin");

const int COMMON_IDS[22] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
const int UNCOMMON_IDS[8] = {43, 44, 45, 46, 47, 49, 50, 51};
const int RARE_IDS[12] = {22, 23, 24, 25, 26, 28, 30, 31, 33, 34, 35, 48};
const int EPIC_IDS[7] = {27, 29, 32, 38, 39, 40, 42};
const int LEGENDARY_IDS[3] = {36, 37, 41};

const SkinSection SKIN_SECTIONS[SKIN_SECTION_COUNT] = {
    {"COMMON", COMMON_IDS, 22, 5},   {"UNCOMMON", UNCOMMON_IDS, 8, 2}, {"RARE", RARE_IDS, 12, 3},
    {"EPIC", EPIC_IDS, 7, 2},        {"LEGENDARY", LEGENDARY_IDS, 3, 1},
};
static_assert(22 + 8 + 12 + 7 + 3 == SKIN_COUNT, "every skin in exactly one section");

// Achievement skins and what unlocks each.
static const int ACH_SKINS[5] = {30, 31, 32, 33, 41};
static const char* const ACH_SKIN_HINTS[5] = {
    "Unlocks at Tier 6: Veteran", "Unlocks at Tier 6: Explorer", "Unlocks at Tier 6: Coin Hoarder & Rich",
    "Unlocks at Tier 6: Slayer",  "Unlocks at Tier 6: Overachiever",
};

static bool ValidSkin(int skin) { return skin >= 0 && skin < SKIN_COUNT; }

// Name of a skin ("" outside 0..51).
const char* SkinName(int skin) { return ValidSkin(skin) ? SKIN_NAMES[skin] : ""; }

// Price of a skin, 0 when it is not for sale or unknown.
int SkinPrice(int skin) { return ValidSkin(skin) ? SKIN_PRICES[skin] : 0; }

// True for the skins granted by achievements instead of bought.
bool IsAchievementSkin(int skin) { return SkinUnlockHint(skin)[0] != '\0'; }

// What unlocks an achievement skin ("" for every other skin).
const char* SkinUnlockHint(int skin) {
    for (int i = 0; i < 5; i++)
        if (ACH_SKINS[i] == skin) return ACH_SKIN_HINTS[i];
    return "";
}

// True when a skin is owned (false outside 0..51).
bool SkinOwned(int skin) { return ValidSkin(skin) && skin_owned[skin] != 0; }

// ---- Not built yet ----------------------------------------------------------------------
Color GetSkinColor(int) {
    PENDING_STUB();
    return pal_pl;
}
