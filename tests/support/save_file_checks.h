// Shared checks of the game's save files, the part every platform runs:
// mangled files fed to a file's parser. The crash points, full disks and FIFOs
// need POSIX processes and live in support/save_file_checks_posix.h.
#pragma once

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

// One save file as the checks see it: where it lives, a value to put into the
// state it holds, the game's save of it, and a fresh load (as at start-up)
// that tells whether the loaded state holds the value.
struct SaveFileUnderTest {
    const char* name;
    const char* path;
    std::function<void(int)> set;
    std::function<bool()> save;  // true when the save reports success (or reports nothing)
    std::function<bool(int)> loadsAs;
};

// Mangled copies of a well-formed file fed to the file's parser.
struct MangledFiles {
    std::string base;                 // the well-formed file the changes start from
    std::vector<const char*> tokens;  // tokens awkward for this parser ("" puts in a NUL byte)
    unsigned seed = 1;                // of the random changes
    int iterations = 5000;
    size_t repeatMax = 60;            // longest stretch a change repeats
    std::function<void(const std::string&)> load;  // loads a file's text from memory
    std::function<void(const std::string& text, int iteration)> check;  // after each load (ASSERT freely)
    std::function<void(int iteration)> before;     // optional: before each load
    std::function<std::string()> text;             // optional: the file as a save writes it now
};

// Applies one random change to a file's text: a cut, a changed byte, a few
// inserted bytes, a removed or a repeated stretch, or an awkward token.
void MutateSaveText(std::string& s, std::mt19937& rng, const std::vector<const char*>& tokens, size_t repeatMax = 60);

// Loads `iterations` copies of the base file with one to four random changes
// each and runs the file's checks after every load; every 250th loaded state
// (when `text` is given) must save and load back byte for byte.
void ExpectMangledFilesLoadSafely(const MangledFiles& m);
