// Shared checks of the game's save files that need POSIX processes: saves
// that die at a crash point, full disks and FIFOs. Test files that include
// this header are left out of the Windows unit program (see tests/CMakeLists.txt).
#pragma once

#include <functional>
#include <string>

#include "support/save_file_checks.h"

// Runs fn in a child process and returns its exit code, -signal when killed.
// An alarm ends the child after alarmSeconds, so a call that blocks fails the
// test instead of hanging it.
int InChild(const std::function<void()>& fn, unsigned alarmSeconds = 5);

// In a child: lets the process write only `bytes` bytes per file, as on a
// full disk, with SIGXFSZ at its default action (which ends the process).
// Exits with 3 when the limit cannot be set.
void LimitFileSize(unsigned long bytes);

// A save on a disk that fills after `bytes` bytes: in a child, changeAndSave
// changes the state and saves. The save must not claim success (return false
// from changeAndSave when it reports nothing), must not end the process and
// must leave no temporary file; the file keeps its bytes.
void ExpectFullDiskKeepsTheFile(const char* path, unsigned long bytes, const std::function<bool()>& changeAndSave);

// Two saves that die half-way: one killed while writing `partial`, one ended
// after writing `whole` but before the rename. Each time the file keeps its
// bytes and the crash leaves its temporary file; then nextStart runs (the next
// start of the game: it loads, checks and saves), after which no temporary
// file is left.
void ExpectCrashedSavesKeepTheFile(const char* path, const std::string& partial, const std::string& whole,
                                   const std::function<void()>& nextStart);

// The real save ended after each of its steps (temporary file written,
// synced, renamed): what loads afterwards is the old or the new file whole,
// and the next save replaces whatever temporary file the crash left.
void ExpectSaveEndedAfterEachStepLeavesAWholeFile(const SaveFileUnderTest& f);

// The real save with a file-size limit of 8 bytes fails quietly and the old file loads.
void ExpectFileSizeLimitKeepsTheOldFile(const SaveFileUnderTest& f);

// A FIFO at the file's path or at its temporary name never blocks a load or a
// save, and a save replaces it with a regular file.
void ExpectFifosNeverBlock(const SaveFileUnderTest& f);
