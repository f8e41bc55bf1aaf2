// Shop: the item upgrade and perk catalogues with their prices, levels and
// buying rules, spending the coin balance, and the shop file (which also keeps
// the owned and equipped skins, the claimed achievement tiers and the owned
// soundtrack tracks).
#pragma once

#include <stdio.h>

#include <stddef.h>

// Item upgrade levels: Speed, Shield, Ghost Walk, Gold Touch and Bomb 0..5, Sword 0..3.
extern int spd_level, shd_level, wlk_level, gld_level, swd_level, bmb_level;
extern int perk_slots;    // extra inventory slots bought, 0..4
extern int perk_magnet;   // COIN MAGNET owned, 0/1
extern int perk_shield2;  // SHIELD CHARGE owned, 0/1

constexpr int UPGRADE_COUNT = 6;
constexpr int PERK_COUNT = 6;
constexpr int PERK_SLOT_ROWS = 4;  // EXTRA SLOT I..IV, the first four perk rows
constexpr int UPGRADE_MAX_LEVELS = 5;

// What a purchase is counted as in the spending statistics.
enum ShopCategory { SHOP_CAT_SKINS = 0, SHOP_CAT_UPGRADES = 1, SHOP_CAT_PERKS = 2, SHOP_CAT_MUSIC = 3 };

// Price of going from level L to L + 1, indexed by L.
extern const int SPD_COST[5];
extern const int SHD_COST[5];
extern const int WLK_COST[5];
extern const int SWD_COST[3];
extern const int BMB_COST[5];
extern const int GLD_COST[5];

// One row of the upgrades tab, in display order.
struct UpgradeInfo {
    const char* title;
    const char* description;
    int maxLevel;
    int* level;                                   // the level global it raises
    const int* cost;                              // maxLevel prices
    const char* const* labels;                    // maxLevel + 1 labels, index = level
    int itemKind;                                 // index into IK_COL for the row colour
};
extern const UpgradeInfo UPGRADES[UPGRADE_COUNT];

// One row of the perks tab, in display order.
struct PerkInfo {
    const char* title;
    const char* description;
    int price;
};
extern const PerkInfo PERKS[PERK_COUNT];

// ---- Upgrades ------------------------------------------------------------------------
// Current level of an upgrade row (0 for an unknown row).
int UpgradeLevel(int row);
// True when the row's level is at or above its maximum (an unknown row counts as maxed).
bool UpgradeMaxed(int row);
// Price of the next level, 0 when maxed.
int UpgradePrice(int row);
// Label of the row's current level ("" for an unknown row).
const char* UpgradeLevelLabel(int row);
// True when the next level can be bought now: not maxed and the balance covers it.
bool CanBuyUpgrade(int row);
// Buys the next level of a row; false (nothing changed) when it cannot be bought.
bool BuyUpgrade(int row);

// ---- Perks ---------------------------------------------------------------------------
// True when the perk of a row is owned.
bool PerkOwned(int row);
// True for a slot row whose previous slot is not owned yet.
bool PerkLocked(int row);
// The previous slot's numeral ("I", "II", "III") for a slot row after the first, else "".
const char* PerkRequiredSlotName(int row);
// True when the perk can be bought now: not owned, not locked, the balance covers it.
bool CanBuyPerk(int row);
// Buys the perk of a row; false (nothing changed) when it cannot be bought.
bool BuyPerk(int row);

// ---- Spending ------------------------------------------------------------------------
// Takes price coins from the balance for a purchase of a category and counts the
// spending; false (nothing changed) when the price is not positive or not covered.
bool SpendCoins(int category, int price);
// Saves both files after a purchase: the statistics (the balance), then the shop (the good).
void SaveAfterPurchase();

// ---- The shop file -------------------------------------------------------------------
extern const char* const SHOP_PATH;      // "Debug/saves/umbrafell_shop.txt"
extern const char* const SHOP_OLD_PATH;  // "saves/umbrafell_shop.txt", used by earlier versions
// Reads one shop file over the current values; true when the file opened.
// The starting skin and the five free tracks are owned afterwards either way.
bool LoadShopFile(const char* path);
// Reads a shop file's text from memory (same rules as LoadShopFile).
void LoadShopFromBuffer(const char* data, size_t len);
// Start-up: merges the older location into the current one, then saves.
void LoadShop();
// Writes the shop file; false (silently) when it could not be written.
bool SaveShop();
// Writes the shop file to another path (tools and tests).
bool SaveShopTo(const char* path);
// Writes the whole shop file's text into f (the purchase journal carries it too).
bool WriteShopText(FILE* f, void* user);

// ---- Reset ---------------------------------------------------------------------------
// Puts every level, perk, skin, claim and track flag back to start-up values.
void ResetShop();
