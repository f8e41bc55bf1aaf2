// Shared pieces of the fuzz targets: a private game folder, whole-file reads,
// and a check that stops the fuzzer with a message.
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Stops the run (libFuzzer saves the input) when cond is false.
#define FUZZ_CHECK(cond)                                                              \
    do {                                                                              \
        if (!(cond)) {                                                                \
            fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            abort();                                                                  \
        }                                                                             \
    } while (0)

// Moves once into a fresh folder with Debug/saves (in memory when /dev/shm
// exists, so the saves' syncs cost nothing); never the player's save folder.
inline void FuzzEnterFolder() {
    static bool done = false;
    if (done) return;
    done = true;
    char dir[] = "/dev/shm/umbrafell_fuzz_XXXXXX";
    char alt[] = "/tmp/umbrafell_fuzz_XXXXXX";
    const char* made = mkdtemp(dir);
    if (!made) made = mkdtemp(alt);
    FUZZ_CHECK(made != nullptr);
    std::error_code ec;
    std::filesystem::create_directories(std::string(made) + "/Debug/saves", ec);
    std::filesystem::create_directories(std::string(made) + "/assets/design_library", ec);
    FUZZ_CHECK(!ec && chdir(made) == 0);
    static std::string root = made;
    atexit([] {
        std::error_code e;
        std::filesystem::remove_all(root, e);
    });
}

// The whole content of a file ("" when missing).
inline std::string FuzzReadFile(const char* path) {
    std::string out;
    FILE* f = fopen(path, "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}
