// Earning coins: the one rule every coin source goes through.
#include "progress/coins.h"

#include "core/world.h"
#include "progress/stats.h"

// Adds n coins to the run total, the balance, the floor's coins and the
// statistics (the lifetime total and the source's breakdown).
void EarnCoins(int n, int source) {
    totcoi += n;
    coin_balance += n;
    coins_round += n;
    StatsAdd(&global_totcoi, n);
    StatsCoinEarned(source, n);
}
