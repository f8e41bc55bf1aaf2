// Shop: item upgrades, inventory perks and the shop file.
#pragma once

// Item upgrade levels: Speed, Shield, Ghost Walk, Gold Touch and Bomb 0..5, Sword 0..3.
extern int spd_level, shd_level, wlk_level, gld_level, swd_level, bmb_level;
extern int perk_slots;    // extra inventory slots bought, 0..4
extern int perk_magnet;   // COIN MAGNET owned, 0/1
extern int perk_shield2;  // SHIELD CHARGE owned, 0/1

void LoadShop();
