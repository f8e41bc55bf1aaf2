// Earning coins: the one rule every coin source goes through.
#pragma once

// Where earned coins come from, as the statistics count them.
enum CoinSource {
    COIN_GROUND = 0,     // a coin stepped on or pulled in by the magnet
    COIN_GOLD_KILL = 1,  // an enemy turned to gold
    COIN_BOSS = 2,       // a defeated boss's reward
    COIN_PILE = 3,       // a 100-coin pile
    COIN_GOLD_TRAP = 4,  // spikes turned to gold
};

// Adds n coins to the run total, the balance, the floor's coins and the
// statistics (the lifetime total and the source's breakdown).
void EarnCoins(int n, int source);

// Adds n to a coin counter, stopping at the ends of the int range instead of
// wrapping (every coin counter grows through this or EarnCoins).
void AddCoinsSaturated(int* counter, int n);
