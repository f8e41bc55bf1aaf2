// The round dispatcher: run seeds, the floor of each round, and the step from
// one round to the next.
#pragma once

// ---- Runs -----------------------------------------------------------------------
// Makes a fresh run seed for a main-game run and stores it in run_seed.
void StartNewRunSeed();
// The cleared overlay's confirm: counts the floor, moves to the next round and builds it.
void StartNextRound();

// ---- Dispatcher ---------------------------------------------------------------
// Builds the floor for the current roundn.
void GenRound();
