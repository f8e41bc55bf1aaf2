// Every test program runs in a fresh temporary working directory of its own,
// so nothing a test saves (statistics, shop, settings) can land in the
// player's save folder, whatever folder the test runner starts it in.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class IsolatedCwd : public ::testing::Environment {
public:
    void SetUp() override {
        char name[] = "/tmp/umbrafell_run_XXXXXX";
        if (!mkdtemp(name)) {
            FAIL() << "cannot make a temporary working directory";
        }
        dir_ = name;
        ASSERT_EQ(chdir(dir_.c_str()), 0);
    }
    void TearDown() override {
        if (dir_.empty()) return;
        (void)chdir("/");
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
