// A save file the game cannot read is never written over: it is kept aside as
// "<name>.damaged-YYYYMMDD-HHMMSS", the game falls back to the backup kept
// beside every save, and the home screen says where the copy is. What an
// editor adds harmlessly (a byte-order mark, CR LF line ends, trailing
// spaces) is read as the file it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "challenges/challenges.h"
#include "core/save_file.h"
#include "core/save_guard.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "input/settings_file.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// One save file: a value to put in the state, its save, a fresh load, and the
// value the loaded state holds.
struct SaveKind {
    const char* name;
    const char* path;
    std::function<void(int)> set;
    std::function<void()> save;
    std::function<void()> load;
    std::function<int()> value;
};

std::vector<SaveKind> Kinds() {
    return {
        {"stats", STATS_PATH, [](int v) { coin_balance = v; }, [] { SaveStats(); },
         [] {
             ResetStats();
             LoadStats();
         },
         [] { return coin_balance; }},
        {"shop", SHOP_PATH, [](int v) { spd_level = v; }, [] { SaveShop(); },
         [] {
             ResetShop();
             LoadShop();
         },
         [] { return spd_level; }},
        {"challenges", CHALLENGE_PATH,
         [](int v) {
             ChallengeLoadData();
             challengeStats[3].attempts = v;
         },
         [] { SaveChallengeData(); },
         [] {
             ResetChallengeRecords();
             ChallengeLoadData();
         },
         [] { return challengeStats[3].attempts; }},
        {"settings", SETTINGS_PATH, [](int v) { console_log_detail = v % 4; }, [] { SaveSettings(); },
         [] {
             ResetSettingsToDefaults();
             LoadSettings();
         },
         [] { return console_log_detail; }},
    };
}

// The copies kept aside for path, oldest name first.
std::vector<std::string> DamagedCopies(const std::string& path) {
    std::vector<std::string> out;
    fs::path p(path);
    std::string stem = p.filename().string() + ".damaged-";
    for (const auto& e : fs::directory_iterator(p.parent_path()))
        if (e.path().filename().string().rfind(stem, 0) == 0) out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// The file's text with one stray byte after its first word (on line 1).
std::string WithStrayByte(const std::string& text) {
    size_t at = text.find_first_of(" \n");
    std::string out = text;
    out.insert(at == std::string::npos ? 0 : at, "#");
    return out;
}

// Runs fn in a child process, as an unprivileged user when the tests run as
// root (so a file of mode 000 really cannot be read); its exit code.
int InChildWithoutPrivileges(const std::function<void()>& fn) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        alarm(10);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        fn();
        _exit(0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class DamagedSavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        ASSERT_TRUE(dir.Enter());
        fs::create_directories("Debug/saves");
        GameResetForTests();
    }
    void TearDown() override { GameResetForTests(); }
    // Saves v (main file and backup) and returns the main file's bytes.
    std::string SaveValue(const SaveKind& k, int v) {
        k.set(v);
        k.save();
        return ReadWholeFile(k.path);
    }

    TempDir dir;
};

TEST_F(DamagedSavesTest, WhatAnEditorAddsHarmlesslyIsReadAsTheSameFile) {
    struct Edit {
        const char* name;
        std::function<std::string(const std::string&)> apply;
    };
    const Edit edits[] = {
        {"byte-order mark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
        {"CR LF line ends",
         [](const std::string& t) {
             std::string o;
             for (char c : t) o += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return o;
         }},
        {"trailing spaces",
         [](const std::string& t) {
             std::string o;
             for (char c : t) o += c == '\n' ? std::string("   \n") : std::string(1, c);
             return o + "  ";
         }},
        {"all three",
         [](const std::string& t) {
             std::string o = "\xEF\xBB\xBF";
             for (char c : t) o += c == '\n' ? std::string(" \t\r\n") : std::string(1, c);
             return o;
         }},
    };
    for (const SaveKind& k : Kinds()) {
        for (const Edit& e : edits) {
            SCOPED_TRACE(std::string(k.name) + ", " + e.name);
            std::string text = SaveValue(k, 3);
            fs::remove(std::string(k.path) + ".bak");  // no backup to hide a wrong read
            WriteFile(k.path, e.apply(text));
            k.load();
            EXPECT_EQ(k.value(), 3);
            EXPECT_TRUE(DamagedCopies(k.path).empty());
            EXPECT_EQ(SaveDamageNotice(), nullptr);
        }
    }
}

TEST_F(DamagedSavesTest, ADamagedFileIsKeptAsideAndItsBackupIsLoaded) {
    for (const SaveKind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        SaveDamageNoticeReset();
        std::string text = SaveValue(k, 1);
        std::string damaged = WithStrayByte(text);
        WriteFile(k.path, damaged);
        k.load();
        EXPECT_EQ(k.value(), 1) << "the backup was not loaded";
        std::vector<std::string> copies = DamagedCopies(k.path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadWholeFile(copies[0]), damaged);
        const char* notice = SaveDamageNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_NE(std::string(notice).find(copies[0]), std::string::npos) << notice;
        // Later saves write a fresh file; the copy stays as it was.
        SaveValue(k, 3);
        EXPECT_EQ(ReadWholeFile(copies[0]), damaged);
        k.load();
        EXPECT_EQ(k.value(), 3);
        for (const std::string& c : copies) fs::remove(c);
    }
}

TEST_F(DamagedSavesTest, WithoutABackupTheDamagedFileIsStillNeverWrittenOver) {
    for (const SaveKind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        std::string damaged = WithStrayByte(SaveValue(k, 2));
        fs::remove(std::string(k.path) + ".bak");
        // Two damaged files in the same second: two copies, the first untouched.
        for (int round = 0; round < 2; round++) {
            WriteFile(k.path, damaged + std::string(round, ' '));
            k.load();
            k.save();  // start, then quit
            EXPECT_NE(ReadWholeFile(k.path), damaged + std::string(round, ' '));
        }
        std::vector<std::string> copies = DamagedCopies(k.path);
        ASSERT_EQ(copies.size(), 2u);
        std::string a = ReadWholeFile(copies[0]), b = ReadWholeFile(copies[1]);
        EXPECT_TRUE((a == damaged && b == damaged + " ") || (b == damaged && a == damaged + " "));
        for (const std::string& c : copies) fs::remove(c);
    }
}

TEST_F(DamagedSavesTest, AFileTheGameMayNotReadIsKeptAsideNotReplaced) {
    // The folder must be writable by the unprivileged child.
    fs::permissions(dir.path(), fs::perms::all, fs::perm_options::replace);
    for (const char* d : {"Debug", "Debug/saves"}) fs::permissions(d, fs::perms::all, fs::perm_options::replace);
    for (const SaveKind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        std::string text = SaveValue(k, 2);
        fs::remove(std::string(k.path) + ".bak");
        ASSERT_EQ(chmod(k.path, 0), 0);
        int code = InChildWithoutPrivileges([&] {
            k.load();
            k.save();
            _exit(DamagedCopies(k.path).size() == 1 ? 0 : 4);
        });
        EXPECT_EQ(code, 0) << "4: no copy was kept aside";
        std::vector<std::string> copies = DamagedCopies(k.path);
        ASSERT_EQ(copies.size(), 1u);
        chmod(copies[0].c_str(), 0644);
        EXPECT_EQ(ReadWholeFile(copies[0]), text);
        fs::remove(copies[0]);
    }
}

}  // namespace
