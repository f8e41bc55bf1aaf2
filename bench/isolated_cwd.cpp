// The benchmark program runs in a fresh temporary working directory of its
// own, so a round that ends in a death (which saves the statistics) can never
// write into the player's save folder, whatever folder it is started in.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Makes and enters the directory before main; removes it at exit.
struct IsolatedCwd {
    std::string dir;
    IsolatedCwd() {
        char name[] = "/tmp/umbrafell_bench_XXXXXX";
        if (!mkdtemp(name) || chdir(name) != 0) {
            std::fprintf(stderr, "cannot enter a temporary working directory\n");
            std::exit(1);
        }
        dir = name;
    }
    ~IsolatedCwd() {
        if (dir.empty()) return;
        (void)chdir("/");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

[[maybe_unused]] IsolatedCwd isolatedCwd;

}  // namespace
