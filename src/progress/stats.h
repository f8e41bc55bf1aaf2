// Statistics: lifetime counters, bests and the statistics file.
#pragma once

extern int global_totcoi;
extern int global_games_played;

void LoadStats();
void StatsRunStarted();
void StatsTickRoom(float dt);
void StatsTileWalked();
void StatsInc(int* counter);
void StatsAdd(int* counter, int n);
void StatsCoinEarned(int source, int n);
void StatsFinishCurrentRoom();
void UpdateAndSaveStats();
