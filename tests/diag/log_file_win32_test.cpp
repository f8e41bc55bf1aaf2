// Windows forms of the log file and the executable's folder: only a regular
// file becomes the log, and the folder ends in a backslash. Built for Windows only.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "diag/platform.h"
#include "support/temp_dir.h"

namespace {

TEST(LogFileWin32, OnlyARegularFileBecomesTheLog) {
    TempDir dir;
    ASSERT_TRUE(dir.ok());
    std::string folder = dir.File("folder.log"), plain = dir.File("plain.log");
    std::filesystem::create_directory(folder);
    {
        FILE* f = fopen(plain.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs("the log of the previous start\n", f);
        fclose(f);
    }
    EXPECT_EQ(PlatformCreateLog(folder.c_str()), nullptr);
    EXPECT_EQ(PlatformCreateLog("NUL"), nullptr);
    FILE* log = PlatformCreateLog(plain.c_str());
    ASSERT_NE(log, nullptr);
    fputs("new\n", log);
    fclose(log);
    EXPECT_EQ(ReadWholeFile(plain), "new\n");
}

TEST(LogFileWin32, TheExecutablesFolderEndsInABackslash) {
    char dir[1024];
    ASSERT_TRUE(PlatformExecutableFolder(dir, sizeof dir));
    std::string d = dir;
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), '\\');
}

}  // namespace
#endif
