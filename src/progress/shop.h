// Shop: item upgrades, inventory perks and the shop file.
#pragma once

extern int perk_slots;    // extra inventory slots bought, 0..4
extern bool perk_magnet;  // coin magnet perk owned

void LoadShop();
