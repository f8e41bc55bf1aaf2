// Every test program runs in a fresh temporary working directory of its own,
// so nothing a test saves (statistics, shop, settings) can land in the
// player's save folder, whatever folder the test runner starts it in.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

class IsolatedCwd : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = MakeTempFolder("umbrafell_run");
        if (dir_.empty()) {
            FAIL() << "cannot make a temporary working directory";
        }
        ASSERT_EQ(chdir(dir_.c_str()), 0);
    }
    void TearDown() override {
        if (dir_.empty()) return;
        // Leave the folder first: Windows cannot remove the working directory.
        (void)chdir(std::filesystem::path(dir_).parent_path().string().c_str());
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

// Registered before main runs, so it wraps every test of the program.
[[maybe_unused]] ::testing::Environment* const isolatedCwd =
    ::testing::AddGlobalTestEnvironment(new IsolatedCwd);

}  // namespace
