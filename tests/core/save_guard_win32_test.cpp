// Windows forms of keeping a damaged save aside: the copy never replaces an
// earlier one, and a byte-order mark is dropped on reading. Built for Windows only.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/save_guard.h"
#include "support/temp_dir.h"

namespace {

// Opens the file in binary mode so the byte-order mark and the "\r\n" reach the disk unchanged. An
// ASSERT here on a failed open returns only from this helper, not from the calling test.
void WriteText(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

TEST(SaveGuardWin32, CopiesAreKeptAsideWithoutReplacingEarlierOnes) {
    TempDir dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.File("save.txt");
    char first[1024], second[1024];
    WriteText(path, "one");
    // SaveFileSetAside writes into `first` the path the copy was given. Two calls on the same save
    // must produce different paths, and afterwards the save itself no longer exists at its old
    // path.
    ASSERT_TRUE(SaveFileSetAside(path.c_str(), first, sizeof first));
    WriteText(path, "two");
    ASSERT_TRUE(SaveFileSetAside(path.c_str(), second, sizeof second));
    EXPECT_STRNE(first, second);
    EXPECT_EQ(ReadWholeFile(first), "one");
    EXPECT_EQ(ReadWholeFile(second), "two");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SaveGuardWin32, AByteOrderMarkIsDroppedAndAFolderCountsAsMissing) {
    TempDir dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.File("save.txt");
    // The three bytes before "12 3" are a UTF-8 byte-order mark. The read must hand back only what
    // follows it, with the "\r\n" kept.
    WriteText(path, "\xEF\xBB\xBF" "12 3\r\n");
    SaveBytes b{};
    char why[128];
    ASSERT_EQ(SaveFileReadAll(path.c_str(), &b, why, sizeof why), SAVE_READ_OK);
    EXPECT_EQ(std::string(b.data, b.len), "12 3\r\n");
    // Frees the buffer before `b` is reused by the second read.
    SaveBytesFree(&b);
    // A directory under the save's name reads as SAVE_READ_MISSING, the same as no file at all.
    std::filesystem::create_directory(dir.File("folder.txt"));
    EXPECT_EQ(SaveFileReadAll(dir.File("folder.txt").c_str(), &b, why, sizeof why), SAVE_READ_MISSING);
}

}  // namespace
#endif
