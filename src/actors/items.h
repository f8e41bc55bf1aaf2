// The six items, their upgrade-dependent effects and Gold Touch.
#pragma once

struct Enemy;

// ---- Effect tables, indexed by upgrade level ----------------------------------------
constexpr int ITEM_TIERS = 6;   // levels 0..5 of Speed, Shield, Ghost Walk, Gold Touch, Bomb
constexpr int SWORD_TIERS = 4;  // levels 0..3 of the Sword
extern const float SPD_DUR[ITEM_TIERS];  // Speed seconds
extern const float SHD_DUR[ITEM_TIERS];  // Shield seconds, -1 unlimited
extern const float WLK_DUR[ITEM_TIERS];  // Ghost Walk seconds
extern const float GLD_DUR[ITEM_TIERS];  // Gold Touch seconds
extern const int SWD_RNG[SWORD_TIERS];   // Sword reach, tiles
extern const int BMB_RNG[ITEM_TIERS];    // Bomb radius, tiles

// ---- Item use -------------------------------------------------------------------------
// Uses the item in inventory slot `slot` (0-based) and removes it from the inventory.
void UseItm(int slot);
// 0 for a negative level, otherwise min(level, max).
int ClampTier(int level, int max);
// Full effect durations at the current upgrade levels (the HUD's bar lengths).
float SpeedEffectMax();
float ShieldEffectMax();  // -1 when the Shield is unlimited
float GhostwalkEffectMax();
float GoldTouchEffectMax();

// ---- Gold Touch -----------------------------------------------------------------------
// While Gold Touch runs, turns a live enemy into 10 coins.
void GoldTouchHitEnemy(Enemy* e);
// While Gold Touch runs, turns the spikes at (x, y) into 5 coins; true when it did.
bool GoldTouchHitTrap(int x, int y);
// Removes every Gold Touch from the inventory, keeping the order of the rest, and ends its effect.
void DropGoldTouchItems();
