// Windows forms of the safe writer: the finished file replaces the old one
// through MoveFileExA, in folders named with backslashes. Built for Windows only.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/save_file.h"
#include "support/temp_dir.h"

namespace {

TEST(SaveFileWin32, ReplacesAnExistingFileInABackslashPath) {
    TempDir dir;
    ASSERT_TRUE(dir.ok());
    std::string folder = dir.path();
    for (char& c : folder) if (c == '/') c = '\\';
    std::string path = folder + "\\stats.txt";
    const char* first = "first version, rather long\n";
    const char* second = "second\n";
    ASSERT_TRUE(SaveFileText(path.c_str(), first, strlen(first)));
    EXPECT_EQ(ReadWholeFile(path), first);
    ASSERT_TRUE(SaveFileText(path.c_str(), second, strlen(second)));
    EXPECT_EQ(ReadWholeFile(path), second) << "the rename over an existing file must replace it";

    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

}  // namespace
#endif
