// The seeded floor random source, run seeds and the round dispatcher.
#pragma once

// Makes a fresh run seed for a main-game run and stores it in run_seed.
void StartNewRunSeed();
// Builds the floor for the current roundn.
void GenRound();
