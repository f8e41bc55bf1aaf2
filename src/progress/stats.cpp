// Statistics storage.
#include "progress/stats.h"

int global_totcoi = 0;
int global_games_played = 0;
