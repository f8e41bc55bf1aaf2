// Shop storage.
#include "progress/shop.h"

int spd_level = 0, shd_level = 0, wlk_level = 0, gld_level = 0, swd_level = 0, bmb_level = 0;
int perk_slots = 0;
int perk_magnet = 0;
int perk_shield2 = 0;

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
void LoadShop() { PENDING_STUB(); }
