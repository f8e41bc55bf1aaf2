// Shop storage.
#include "progress/shop.h"

int perk_slots = 0;
bool perk_magnet = false;
