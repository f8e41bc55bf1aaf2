// Runs: starting one (a new run or a restart after death), taking over the
// run the challenge page asked for, and recording a finished challenge.
#pragma once

// ---- Starting a run -------------------------------------------------------------------
// Starts a run of `kind` (RunKind): the run's counters, a fresh seed (when
// freshSeed; otherwise run_seed is kept), a seeded run's artifact rooms from
// the first, a restart's records, the statistics' run clocks and the first floor.
void StartRun(int kind, bool freshSeed, bool restart);

// ---- The challenge page's run ---------------------------------------------------------
// The frame loop takes the pending run over; returns its kind and writes its seed.
int ChallengeTakeRunStart(unsigned* seed);
// Records a finished challenge, once per run: its records and file, then the statistics.
void ChallengeRecordCompletion();

// ---- Tests --------------------------------------------------------------------------
// Puts the challenge selection, the run and the records back to start-up values (not loaded).
void ResetChallenges();
