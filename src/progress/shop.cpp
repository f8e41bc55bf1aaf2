// Shop: upgrade and perk catalogues, buying, spending and the shop file.
#include "progress/shop.h"

#include <cstdio>

#include "audio/music.h"
#include "core/save_file.h"
#include "core/world.h"
#include "core/save_guard.h"
#include "progress/achievements.h"
#include "progress/purchase_journal.h"
#include "progress/skins.h"
#include "progress/stats.h"

int spd_level = 0, shd_level = 0, wlk_level = 0, gld_level = 0, swd_level = 0, bmb_level = 0;
int perk_slots = 0;
int perk_magnet = 0;
int perk_shield2 = 0;

const char* const SHOP_PATH = "Debug/saves/umbrafell_shop.txt";
const char* const SHOP_OLD_PATH = "saves/umbrafell_shop.txt";

// ---- Catalogues ----------------------------------------------------------------------

const int SPD_COST[5] = {200, 250, 350, 500, 600};
const int SHD_COST[5] = {250, 400, 600, 750, 1000};
const int WLK_COST[5] = {500, 750, 1000, 1250, 1500};
const int SWD_COST[3] = {500, 1000, 1500};
const int BMB_COST[5] = {250, 500, 750, 1000, 1250};
const int GLD_COST[5] = {300, 450, 650, 900, 1200};

static const char* const SPD_LABELS[6] = {"3s (base)", "4s", "5s", "6s", "7s", "8s"};
static const char* const SHD_LABELS[6] = {"5s (base)", "10s", "20s", "30s", "45s", "Unlimited"};
static const char* const WLK_LABELS[6] = {"0.5s (base)", "1s", "1.5s", "2s", "2.5s", "3s"};
static const char* const SWD_LABELS[4] = {"Range 1 (base)", "Range 2", "Range 3", "Range 4"};
static const char* const BMB_LABELS[6] = {"Range 1 (base)", "Range 2", "Range 3",
                                          "Range 4",        "Range 5", "Range 6"};
static const char* const GLD_LABELS[6] = {"3s (base)", "4s", "5s", "6s", "7s", "8s"};

const UpgradeInfo UPGRADES[UPGRADE_COUNT] = {
    {"SPEED BOOST", "Extends SPD item duration", 5, &spd_level, SPD_COST, SPD_LABELS, IK_SPD},
    {"SHIELD", "Extends SHD item duration", 5, &shd_level, SHD_COST, SHD_LABELS, IK_SHD},
    {"GHOSTWALK", "Extends WLK item duration", 5, &wlk_level, WLK_COST, WLK_LABELS, IK_WLK},
    {"SWORD REACH", "Extends SWD kill radius", 3, &swd_level, SWD_COST, SWD_LABELS, IK_SWD},
    {"BOMB RADIUS", "Increases BMB explosion radius", 5, &bmb_level, BMB_COST, BMB_LABELS, IK_BMB},
    {"GOLD TOUCH", "Coin Rush: midas form duration", 5, &gld_level, GLD_COST, GLD_LABELS, IK_GLD},
};
static_assert(sizeof UPGRADES / sizeof UPGRADES[0] == UPGRADE_COUNT, "one entry per upgrade row");

const PerkInfo PERKS[PERK_COUNT] = {
    {"EXTRA SLOT I", "Carry one more item in your inventory", 500},
    {"EXTRA SLOT II", "Carry two more items (requires Slot I)", 1000},
    {"EXTRA SLOT III", "Carry three more items (requires Slot II)", 2000},
    {"EXTRA SLOT IV", "Carry four more items (requires Slot III)", 3000},
    {"COIN MAGNET", "Automatically collect adjacent coins", 2500},
    {"SHIELD CHARGE", "Start each run with a shield charge", 3000},
};
static_assert(sizeof PERKS / sizeof PERKS[0] == PERK_COUNT, "one entry per perk row");

static const int PERK_MAGNET_ROW = 4;
static const int PERK_SHIELD_ROW = 5;
static_assert(PERK_SLOT_ROWS == 4 && PERK_MAGNET_ROW == PERK_SLOT_ROWS && PERK_SHIELD_ROW == PERK_MAGNET_ROW + 1,
              "slot rows come first, then the magnet and the shield");

// ---- Spending ------------------------------------------------------------------------

// Takes price coins from the balance for a purchase of a category and counts the spending.
bool SpendCoins(int category, int price) {
    if (price <= 0 || coin_balance < price) return false;
    coin_balance -= price;
    StatsShopSpent(category, price);
    return true;
}

// Both files after a purchase, as one step: the balance lives in the stats
// file, the good in the shop file.
void SaveAfterPurchase() { SaveStatsAndShopTogether(); }

// ---- Upgrades ------------------------------------------------------------------------

static bool ValidUpgrade(int row) { return row >= 0 && row < UPGRADE_COUNT; }

// Current level of an upgrade row (0 for an unknown row).
int UpgradeLevel(int row) { return ValidUpgrade(row) ? *UPGRADES[row].level : 0; }

// True when the row's level is at or above its maximum (an unknown row counts as maxed).
bool UpgradeMaxed(int row) { return !ValidUpgrade(row) || *UPGRADES[row].level >= UPGRADES[row].maxLevel; }

// Price of the next level, 0 when maxed.
int UpgradePrice(int row) {
    if (UpgradeMaxed(row)) return 0;
    int level = *UPGRADES[row].level;
    return UPGRADES[row].cost[level < 0 ? 0 : level];
}

// Label of the row's current level, the nearest one for a level outside the table.
const char* UpgradeLevelLabel(int row) {
    if (!ValidUpgrade(row)) return "";
    int level = *UPGRADES[row].level;
    if (level < 0) level = 0;
    if (level > UPGRADES[row].maxLevel) level = UPGRADES[row].maxLevel;
    return UPGRADES[row].labels[level];
}

// True when the next level can be bought now: not maxed and the balance covers it.
bool CanBuyUpgrade(int row) { return !UpgradeMaxed(row) && coin_balance >= UpgradePrice(row); }

// Buys the next level of a row.
bool BuyUpgrade(int row) {
    if (!CanBuyUpgrade(row)) return false;
    if (!SpendCoins(SHOP_CAT_UPGRADES, UpgradePrice(row))) return false;
    int* level = UPGRADES[row].level;
    *level = (*level < 0 ? 0 : *level) + 1;
    SaveAfterPurchase();
    return true;
}

// ---- Perks ---------------------------------------------------------------------------

static bool ValidPerk(int row) { return row >= 0 && row < PERK_COUNT; }

// True when the perk of a row is owned.
bool PerkOwned(int row) {
    if (!ValidPerk(row)) return false;
    if (row < PERK_SLOT_ROWS) return perk_slots >= row + 1;
    return row == PERK_MAGNET_ROW ? perk_magnet > 0 : perk_shield2 > 0;
}

// True for a slot row whose previous slot is not owned yet.
bool PerkLocked(int row) { return row >= 1 && row < PERK_SLOT_ROWS && perk_slots < row; }

// The previous slot's numeral for a slot row after the first, else "".
const char* PerkRequiredSlotName(int row) {
    static const char* const NUMERALS[PERK_SLOT_ROWS] = {"", "I", "II", "III"};
    return (row >= 0 && row < PERK_SLOT_ROWS) ? NUMERALS[row] : "";
}

// True when the perk can be bought now: not owned, not locked, the balance covers it.
bool CanBuyPerk(int row) {
    return ValidPerk(row) && !PerkOwned(row) && !PerkLocked(row) && coin_balance >= PERKS[row].price;
}

// Buys the perk of a row: a slot row adds one slot, the others set their flag.
bool BuyPerk(int row) {
    if (!CanBuyPerk(row)) return false;
    if (!SpendCoins(SHOP_CAT_PERKS, PERKS[row].price)) return false;
    if (row < PERK_SLOT_ROWS)
        perk_slots++;
    else if (row == PERK_MAGNET_ROW)
        perk_magnet = 1;
    else
        perk_shield2 = 1;
    SaveAfterPurchase();
    return true;
}

// ---- Reset ---------------------------------------------------------------------------

// Owns the starting skin and the free tracks, whatever a file said.
static void GrantFreeGoods() {
    skin_owned[0] = 1;
    for (int i = 0; i < MUSIC_FREE_TRACKS; i++) music_owned[i] = 1;
}

// Puts every level, perk, skin, claim and track flag back to start-up values.
void ResetShop() {
    spd_level = shd_level = wlk_level = gld_level = swd_level = bmb_level = 0;
    perk_slots = perk_magnet = perk_shield2 = 0;
    for (int& s : skin_owned) s = 0;
    skin_equipped = 0;
    for (auto& row : ach_claimed)
        for (int& c : row) c = 0;
    for (int& m : music_owned) m = 0;
    GrantFreeGoods();
}

// ---- The shop file -------------------------------------------------------------------

// The levels and perks in file order (after the equipped skin).
static int* const LEVEL_FIELDS[9] = {&spd_level, &shd_level,  &wlk_level,   &swd_level,   &bmb_level,
                                     &gld_level, &perk_slots, &perk_magnet, &perk_shield2};
// Largest value of each of those fields.
static const int LEVEL_MAX[9] = {5, 5, 5, 3, 5, 5, PERK_SLOT_ROWS, 1, 1};

// Writes the whole shop file (then the purchase trailer).
bool WriteShopText(FILE* f, void*) {
    fprintf(f, "%d", skin_equipped);
    for (int* v : LEVEL_FIELDS) fprintf(f, " %d", *v);
    fprintf(f, " %d", SKIN_COUNT);
    for (int s : skin_owned) fprintf(f, " %d", s);
    fprintf(f, "\n%d\n", ACH_COUNT);
    for (const auto& row : ach_claimed) {
        for (int c : row) fprintf(f, "%d ", c);
        fprintf(f, "\n");
    }
    fprintf(f, "\n%d\n", MUSIC_TRACK_COUNT);
    for (int m : music_owned) fprintf(f, "%d ", m ? 1 : 0);
    fprintf(f, "\n");
    PurchaseWriteTrailer(f);
    return true;
}

// Writes the shop file to a path.
bool SaveShopTo(const char* path) { return SaveFileAtomicWithBackup(path, WriteShopText, nullptr); }

// Writes the shop file; a failure is silent and keeps the values in memory.
bool SaveShop() { return SaveShopTo(SHOP_PATH); }

// v limited to lo..hi.
static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Keeps what a damaged file may have put out of range inside it: levels and
// perks within their tables (they index costs, labels and effect tables and
// size the inventory), the equipped skin a real skin, flags 0 or 1.
static void ClampShopValues() {
    for (int i = 0; i < 9; i++) *LEVEL_FIELDS[i] = Clamp(*LEVEL_FIELDS[i], 0, LEVEL_MAX[i]);
    if (skin_equipped < 0 || skin_equipped >= SKIN_COUNT) skin_equipped = 0;
    for (int& s : skin_owned) s = s != 0;
    for (auto& row : ach_claimed)
        for (int& c : row) c = c != 0;
    for (int& m : music_owned) m = m != 0;
}

// The equipped skin the last shop file read named, before any check of
// ownership; -1 when it named none.
static int equippedAsRead = -1;

// Reads one shop file's fields over the current values. Counts come from the
// file; every loop also ends at the first number that cannot be read, so a
// count larger than the file costs nothing. A missing number leaves its value.
// False when a read met a stray byte instead of the end (a damaged file).
static bool ReadShop(TextScan* s, unsigned* serial) {
    int v = 0;
    *serial = 0;
    if (!ScanInt(s, &v)) return ScanAtEnd(s);
    skin_equipped = v;
    equippedAsRead = v;
    for (int* field : LEVEL_FIELDS) {
        if (!ScanInt(s, &v)) return ScanAtEnd(s);
        *field = v;
    }
    int skins = 0;
    if (!ScanInt(s, &skins)) return ScanAtEnd(s);
    for (int i = 0; i < skins; i++) {
        if (!ScanInt(s, &v)) return ScanAtEnd(s);
        if (i < SKIN_COUNT) skin_owned[i] = v;
    }
    int rows = 0;
    if (!ScanInt(s, &rows)) return ScanAtEnd(s);
    for (int a = 0; a < rows; a++) {
        for (int t = 0; t < ACH_TIERS; t++) {
            if (!ScanInt(s, &v)) return ScanAtEnd(s);
            if (a < ACH_COUNT) ach_claimed[a][t] = v;
        }
    }
    int tracks = 0;
    if (!ScanInt(s, &tracks)) return ScanAtEnd(s);
    for (int i = 0; i < tracks; i++) {
        if (!ScanInt(s, &v)) return ScanAtEnd(s);
        if (i < MUSIC_TRACK_COUNT) music_owned[i] = v != 0;
    }
    *serial = PurchaseReadTrailer(s);
    return true;
}

// Reads a scanned shop file, then applies the ranges and the free goods. A
// skin the file equips without owning it is taken off: only owned skins are
// worn. False when the text is damaged.
static bool ReadShopAndSettle(TextScan* s, unsigned* serial) {
    bool ok = true;
    if (s) ok = ReadShop(s, serial);
    ClampShopValues();
    GrantFreeGoods();
    if (!skin_owned[skin_equipped]) skin_equipped = 0;
    return ok;
}

static unsigned shopFileSerial = 0;  // purchase serial of the file last parsed

// Parses a shop file's bytes over the current values; false when damaged.
static bool ParseShopBytes(const char* data, size_t len, void*) {
    TextScan s;
    ScanFromBuffer(&s, data, len);
    bool ok = ReadShopAndSettle(&s, &shopFileSerial);
    PurchaseSerialSeen(shopFileSerial);
    return ok;
}

// Puts the shop back to its defaults before a backup is read.
static void ResetShopValues(void*) { ResetShop(); }

// Reads one shop file over the current values; true when the file was there.
// A damaged file is kept aside (never overwritten) and its backup read instead.
bool LoadShopFile(const char* path) {
    shopFileSerial = 0;
    equippedAsRead = -1;
    SaveLoadResult r = SaveFileLoad(path, ParseShopBytes, ResetShopValues, nullptr);
    if (r == SAVE_LOAD_MISSING) ReadShopAndSettle(nullptr, &shopFileSerial);
    return r != SAVE_LOAD_MISSING;
}

// Reads a shop file's text from memory.
void LoadShopFromBuffer(const char* data, size_t len) {
    TextScan s;
    ScanFromBuffer(&s, data, len);
    unsigned serial = 0;
    ReadShopAndSettle(&s, &serial);
}

// Everything the merge of the two locations combines.
struct ShopFlags {
    int levels[9];
    int skins[SKIN_COUNT];
    int tracks[MUSIC_TRACK_COUNT];
    int claims[ACH_COUNT][ACH_TIERS];
};

// Start-up: the older location is read first; the current file is read over
// it; every level and perk is the larger of the two, every skin, track and
// claim owned in either stays owned; the merged state is written at once.
void LoadShop() {
    LoadShopFile(SHOP_OLD_PATH);
    ShopFlags older;
    for (int i = 0; i < 9; i++) older.levels[i] = *LEVEL_FIELDS[i];
    for (int i = 0; i < SKIN_COUNT; i++) older.skins[i] = skin_owned[i];
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) older.tracks[i] = music_owned[i];
    for (int a = 0; a < ACH_COUNT; a++)
        for (int t = 0; t < ACH_TIERS; t++) older.claims[a][t] = ach_claimed[a][t];

    LoadShopFile(SHOP_PATH);
    SaveBytes newer{};
    if (PurchaseJournalNewerPart(JOURNAL_SHOP, shopFileSerial, &newer)) {
        ResetShop();
        ParseShopBytes(newer.data, newer.len, nullptr);
        SaveBytesFree(&newer);
    }
    int wanted = equippedAsRead;  // the current file's skin, owned perhaps only in the older file
    for (int i = 0; i < 9; i++)
        if (older.levels[i] > *LEVEL_FIELDS[i]) *LEVEL_FIELDS[i] = older.levels[i];
    for (int i = 0; i < SKIN_COUNT; i++)
        if (older.skins[i]) skin_owned[i] = 1;
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++)
        if (older.tracks[i]) music_owned[i] = 1;
    for (int a = 0; a < ACH_COUNT; a++)
        for (int t = 0; t < ACH_TIERS; t++)
            if (older.claims[a][t]) ach_claimed[a][t] = 1;
    // Ownership is checked against the merged collection.
    if (wanted >= 0 && wanted < SKIN_COUNT && skin_owned[wanted]) skin_equipped = wanted;
    SaveShop();
    PurchaseJournalFinish();
}
