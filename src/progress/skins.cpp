// Skin catalogue and storage.
#include "progress/skins.h"

#include <cmath>

#include "core/clock.h"
#include "core/world.h"
#include "progress/purchase_journal.h"
#include "progress/shop.h"
#include "progress/stats.h"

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

// ---- Buying and equipping -------------------------------------------------------------

// True when a skin can be bought now: for sale, not owned, the balance covers its price.
bool CanBuySkin(int skin) {
    return ValidSkin(skin) && !skin_owned[skin] && SKIN_PRICES[skin] > 0 && coin_balance >= SKIN_PRICES[skin];
}

// Buys a skin: the price leaves the balance, the skin is owned and worn at once.
bool BuySkin(int skin) {
    if (!CanBuySkin(skin)) return false;
    if (!SpendCoins(SHOP_CAT_SKINS, SKIN_PRICES[skin])) return false;
    skin_owned[skin] = 1;
    skin_equipped = skin;
    SaveStatsAndShopTogether();
    return true;
}

// Equips an owned skin and writes the shop.
bool EquipSkin(int skin) {
    if (!SkinOwned(skin)) return false;
    skin_equipped = skin;
    SaveShop();
    return true;
}

// ---- Colour ------------------------------------------------------------------------------

const Color SKIN_TABLE[22] = {
    {90, 220, 120, 255},  {225, 60, 60, 255},    {245, 140, 40, 255},  {245, 220, 60, 255},   // 0..3
    {165, 235, 60, 255},  {60, 220, 230, 255},   {60, 115, 235, 255},  {150, 90, 230, 255},   // 4..7
    {230, 70, 200, 255},  {240, 240, 245, 255},  {140, 90, 50, 255},   {38, 34, 44, 255},     // 8..11
    {250, 150, 190, 255}, {140, 140, 152, 255},  {35, 115, 60, 255},   {165, 20, 45, 255},    // 12..15
    {255, 175, 20, 255},  {255, 210, 70, 255},   {40, 135, 112, 255},  {175, 225, 255, 200},  // 16..19
    {25, 70, 190, 255},   {110, 60, 170, 95},                                                  // 20, 21
};
static_assert(sizeof SKIN_TABLE / sizeof SKIN_TABLE[0] == 22, "one colour per plain skin");

// Base colour and pulse speed (radians per second) of the animated skins 22..42.
struct SkinPulse {
    Color base;
    float speed;
};
static const SkinPulse SKIN_PULSE[21] = {
    {{255, 95, 30, 255}, 4.0f},    // 22 Pyro
    {{200, 210, 255, 170}, 1.6f},  // 23 Phantom
    {{40, 230, 255, 255}, 3.0f},   // 24 Cyber
    {{255, 255, 255, 255}, 0.0f},  // 25 Chroma (hue cycle)
    {{125, 230, 40, 255}, 2.5f},   // 26 Biohazard
    {{110, 230, 120, 255}, 0.0f},  // 27 Alien (fixed)
    {{228, 222, 200, 255}, 1.5f},  // 28 Skull
    {{255, 248, 222, 255}, 1.2f},  // 29 Angel
    {{125, 95, 235, 255}, 2.0f},   // 30 Chronovore
    {{212, 182, 122, 255}, 1.6f},  // 31 Cartographer
    {{255, 200, 50, 255}, 3.0f},   // 32 Midas
    {{172, 202, 238, 255}, 2.2f},  // 33 Blade Legend
    {{45, 55, 135, 255}, 1.4f},    // 34 Constellation
    {{255, 236, 165, 255}, 2.0f},  // 35 Ascendant
    {{255, 150, 200, 255}, 2.0f},  // 36 Poptart Cat
    {{95, 172, 72, 255}, 1.8f},    // 37 Apex Rex
    {{92, 32, 142, 255}, 2.6f},    // 38 Skullvoid
    {{192, 22, 42, 255}, 2.4f},    // 39 Bloodguard
    {{82, 152, 255, 255}, 3.4f},   // 40 Stormshield
    {{255, 182, 42, 255}, 2.8f},   // 41 Sunblade
    {{34, 12, 54, 255}, 1.7f},     // 42 Black Hole
};

static const Color SKIN_FIXED[9] = {
    {235, 112, 42, 255},   // 43 Ember Fox
    {182, 122, 222, 255},  // 44 Veil Dancer
    {216, 206, 182, 255},  // 45 Ossuary Knight
    {190, 230, 255, 255},  // 46 Glass Seraph
    {216, 172, 72, 255},   // 47 Gilt Jackal
    {202, 72, 42, 255},    // 48 Ember Marrow
    {150, 220, 240, 255},  // 49 Glass Echo
    {150, 52, 36, 255},    // 50 Cinder Sovereign
    {240, 202, 92, 255},   // 51 Gilded Oracle
};

static const Color SKIN_UNKNOWN = {200, 200, 200, 255};

// Body colour of a skin at time `now` (seconds).
Color SkinColorAt(int skin, double now) {
    if (skin >= 0 && skin <= 21) return SKIN_TABLE[skin];
    if (skin >= 43 && skin < SKIN_COUNT) return SKIN_FIXED[skin - 43];
    if (skin < 22 || skin > 42) return SKIN_UNKNOWN;
    if (skin == 25) {
        double turns = now / 6.0;
        float hue = (float)(360.0 * (turns - std::floor(turns)));
        return ColorFromHSV(hue, 0.75f, 1.0f);
    }
    const SkinPulse& p = SKIN_PULSE[skin - 22];
    if (p.speed <= 0.0f) return p.base;
    // The brightness breathes between 78 % and 100 % of the base colour.
    float k = 0.78f + 0.22f * (0.5f + 0.5f * (float)std::sin(p.speed * now));
    return {(unsigned char)(p.base.r * k), (unsigned char)(p.base.g * k), (unsigned char)(p.base.b * k), p.base.a};
}

// Body colour of a skin at the game's current time.
Color GetSkinColor(int skin) { return SkinColorAt(skin, ClockNow()); }
