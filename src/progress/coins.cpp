// Earning coins: the one rule every coin source goes through.
#include "progress/coins.h"

#include <climits>

#include "core/world.h"
#include "progress/stats.h"

// Adds n to a coin counter, stopping at the ends of the int range instead of wrapping.
void AddCoinsSaturated(int* counter, int n) {
    long long r = (long long)*counter + n;
    *counter = r > INT_MAX ? INT_MAX : r < INT_MIN ? INT_MIN : (int)r;
}

// Adds n coins to the run total, the balance, the floor's coins and the
// statistics (the lifetime total and the source's breakdown); every counter
// saturates at the top of the int range instead of wrapping.
void EarnCoins(int n, int source) {
    AddCoinsSaturated(&totcoi, n);
    AddCoinsSaturated(&coin_balance, n);
    AddCoinsSaturated(&coins_round, n);
    StatsAdd(&global_totcoi, n);
    StatsCoinEarned(source, n);
}
