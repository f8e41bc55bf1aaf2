// Where the game keeps its files: beside a writable game folder, in the
// player's XDG folders for a read-only or installed game, and without saving
// when no save folder can be made. Every tree, home and XDG folder here is a
// temporary folder of the test.
#include "diag/data_dirs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/asset_path.h"
#include "core/save_file.h"
#include "diag/console.h"
#include "support/temp_dir.h"
#include "ui/home_notice.h"

namespace fs = std::filesystem;

namespace {

// Every folder under this prefix counts as read-only for the probe.
std::string readOnlyPrefix;

bool ProbeReadOnlyUnderPrefix(const char* dir) {
    std::string d = dir;
    // Marks a folder read-only when its path starts with readOnlyPrefix as a plain string prefix,
    // and otherwise asks access(W_OK). With the prefix "/t/game/", "/t/game/bin/" is read-only
    // while "/t/home" gets the real check. An empty prefix leaves every path to access.
    if (!readOnlyPrefix.empty() && d.compare(0, readOnlyPrefix.size(), readOnlyPrefix) == 0) return false;
    return access(dir, W_OK) == 0;
}

class DataDirsTest : public ::testing::Test {
protected:
    // Clearing the prefix before the probe is installed keeps an earlier test's read-only tree
    // from leaking in. root ends in '/', so every path below is built by plain concatenation.
    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        root = tmp.path() + "/";
        readOnlyPrefix.clear();
        // With the probe installed, read-only trees can be set up even when running as root, where
        // access reports every folder writable.
        GameFoldersUseWritableProbe(ProbeReadOnlyUnderPrefix);
    }
    void TearDown() override {
        // nullptr is what the real-permissions test below uses to check real access, so later
        // tests do not inherit this probe.
        GameFoldersUseWritableProbe(nullptr);
        readOnlyPrefix.clear();
    }
    // A game folder like the build tree or the archive: bin/ and assets/.
    std::string MakePortableTree() {
        fs::create_directories(root + "game/bin");
        fs::create_directories(root + "game/assets/sfx");
        // The executable folder always ends in '/'. The expected save and asset folder is its
        // parent, game/.
        return root + "game/bin/";
    }
    // An installed game: usr/games/ and usr/share/games/umbrafell/assets/.
    std::string MakeInstalledTree() {
        fs::create_directories(root + "usr/games");
        fs::create_directories(root + "usr/share/games/umbrafell/assets/sfx");
        // The data sits at usr/share/games/umbrafell/ beside the executable's usr/games/, which is
        // the layout the chooser is expected to recognise.
        return root + "usr/games/";
    }
    // FolderFacts only holds pointers into the caller's strings. Temporaries such as (root +
    // "xdg-data").c_str() live until the end of the full expression that contains this call, so
    // they are valid throughout. f{} leaves every other fact zero, alwaysBeside included.
    GameFolders Choose(const std::string& exeDir, const char* data, const char* state, const char* home) {
        FolderFacts f{};
        f.exeDir = exeDir.c_str();
        f.dataHome = data;
        f.stateHome = state;
        f.home = home;
        GameFolders out;
        ChooseGameFolders(f, &out);
        return out;
    }

    TempDir tmp;
    std::string root;
};

TEST_F(DataDirsTest, AWritableGameFolderKeepsEverythingBesideTheExecutable) {
    std::string exeDir = MakePortableTree();
    std::string home = root + "home";
    GameFolders g = Choose(exeDir, (root + "xdg-data").c_str(), (root + "xdg-state").c_str(), home.c_str());
    EXPECT_EQ(g.mode, FOLDERS_BESIDE);
    EXPECT_EQ(std::string(g.saveDir), root + "game/");
    EXPECT_EQ(std::string(g.assetDir), root + "game/");
    // The log goes to bin/saves/ under the executable folder, while saves and assets go to its
    // parent.
    EXPECT_EQ(std::string(g.logDir), root + "game/bin/saves/");
    EXPECT_EQ(g.problem[0], '\0');
    // Nothing was created in the player's folders.
    EXPECT_FALSE(fs::exists(root + "xdg-data"));
    EXPECT_FALSE(fs::exists(root + "xdg-state"));
    EXPECT_FALSE(fs::exists(home));
}

TEST_F(DataDirsTest, AReadOnlyGameFolderSavesInTheXdgFoldersSetOrTheirDefaults) {
    std::string exeDir = MakePortableTree();
    // The trailing slash marks the whole game tree read-only, bin/ included.
    readOnlyPrefix = root + "game/";
    std::string home = root + "home";
    struct Case {
        const char* name;
        // An empty string is passed as nullptr, like an unset variable.
        std::string data, state;  // "" = unset
        std::string wantSave, wantLog;
    } cases[] = {
        {"set", root + "xdg-data", root + "xdg-state/", root + "xdg-data/umbrafell/", root + "xdg-state/umbrafell/"},
        {"unset", "", "", home + "/.local/share/umbrafell/", home + "/.local/state/umbrafell/"},
        // Relative values are not valid XDG folders: the defaults hold.
        {"relative", "rel/data", "rel/state", home + "/.local/share/umbrafell/", home + "/.local/state/umbrafell/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the "set" case the state folder has a trailing slash and the data folder has none.
        // Both expectations still have exactly one '/' before umbrafell, so the chooser copes
        // either way.
        GameFolders g = Choose(exeDir, c.data.empty() ? nullptr : c.data.c_str(),
                               c.state.empty() ? nullptr : c.state.c_str(), home.c_str());
        EXPECT_EQ(g.mode, FOLDERS_XDG);
        EXPECT_EQ(std::string(g.saveDir), c.wantSave);
        EXPECT_EQ(std::string(g.logDir), c.wantLog);
        EXPECT_EQ(std::string(g.assetDir), root + "game/");  // assets are still read from the game folder
        // The chooser creates the save and log folders itself.
        EXPECT_TRUE(fs::is_directory(c.wantSave));
        EXPECT_TRUE(fs::is_directory(c.wantLog));
        // New folders are the player's own.
        EXPECT_EQ(fs::status(c.wantSave).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    EXPECT_FALSE(fs::exists(root + "game/Debug"));
}

TEST_F(DataDirsTest, AReadOnlySaveFolderInsideAWritableTreeAlsoMovesTheSaves) {
    std::string exeDir = MakePortableTree();
    fs::create_directories(root + "game/Debug/saves");
    // Only that one existing folder is read-only; the rest of the game tree stays writable.
    // Because the saves still move to the XDG default, the writability of that folder counts as
    // well.
    readOnlyPrefix = root + "game/Debug/saves";
    std::string home = root + "home";
    GameFolders g = Choose(exeDir, nullptr, nullptr, home.c_str());
    EXPECT_EQ(g.mode, FOLDERS_XDG);
    EXPECT_EQ(std::string(g.saveDir), home + "/.local/share/umbrafell/");
}

TEST_F(DataDirsTest, AnInstalledGameUsesTheXdgFoldersAndItsDataFolderEvenWhenWritable) {
    // No prefix is set, so XDG mode follows from the installed layout alone and not from
    // permissions.
    std::string exeDir = MakeInstalledTree();  // writable: as root, /usr is
    std::string home = root + "home";
    GameFolders g = Choose(exeDir, nullptr, nullptr, home.c_str());
    EXPECT_EQ(g.mode, FOLDERS_XDG);
    EXPECT_EQ(std::string(g.saveDir), home + "/.local/share/umbrafell/");
    EXPECT_EQ(std::string(g.assetDir), root + "usr/share/games/umbrafell/");
    EXPECT_FALSE(fs::exists(root + "usr/Debug"));
}

TEST_F(DataDirsTest, ASaveFolderThatCannotBeCreatedTurnsSavingOffWithAClearReason) {
    std::string exeDir = MakeInstalledTree();
    // A regular file at root/file means nothing can be created under file/data.
    std::ofstream(root + "file") << "a file where a folder should be";
    std::string home = root + "home";
    struct Case {
        const char* name;
        const char* data;
        const char* home;
        const char* reason;
    } cases[] = {
        {"a file in the way", "file/data", home.c_str(), "Cannot create the save folder"},
        {"no home at all", nullptr, nullptr, "neither XDG_DATA_HOME nor HOME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The string holds the path, so its c_str() stays valid through the call below.
        std::string data = c.data ? root + c.data : "";
        GameFolders g = Choose(exeDir, c.data ? data.c_str() : nullptr, nullptr, c.home);
        EXPECT_EQ(g.mode, FOLDERS_NO_SAVES);
        EXPECT_NE(std::string(g.problem).find(c.reason), std::string::npos) << g.problem;
        // The game runs from its read-only data folder, so nothing is written anywhere.
        EXPECT_EQ(std::string(g.saveDir), root + "usr/share/games/umbrafell/");
        EXPECT_EQ(std::string(g.assetDir), root + "usr/share/games/umbrafell/");
    }
    // The first case is run again to check the message: it names the full folder that failed and
    // the system's reason.
    GameFolders g = Choose(exeDir, (root + "file/data").c_str(), nullptr, home.c_str());
    EXPECT_NE(std::string(g.problem).find(root + "file/data/umbrafell/"), std::string::npos) << g.problem;
    EXPECT_NE(std::string(g.problem).find("Not a directory"), std::string::npos) << g.problem;
    // The log still goes to the state folder, which could be made.
    EXPECT_EQ(std::string(g.logDir), home + "/.local/state/umbrafell/");
}

TEST_F(DataDirsTest, WithTheWindowsRuleEverythingStaysBesideTheExecutable) {
    std::string exeDir = MakePortableTree();
    readOnlyPrefix = root + "game/";
    FolderFacts f{};
    f.exeDir = exeDir.c_str();
    f.home = "/nonexistent";
    // alwaysBeside wins even though the tree is read-only and the home folder does not exist.
    f.alwaysBeside = true;
    GameFolders g;
    ChooseGameFolders(f, &g);
    EXPECT_EQ(g.mode, FOLDERS_BESIDE);
    EXPECT_EQ(std::string(g.saveDir), root + "game/");
}

TEST_F(DataDirsTest, RealPermissionsOfAReadOnlyTreeAreHonoured) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere; the probe is checked with a stand-in above";
    // The real access check is used here instead of the prefix probe.
    GameFoldersUseWritableProbe(nullptr);
    std::string exeDir = MakePortableTree();
    // Only game/ loses owner write; bin/ keeps its own bits. The XDG result shows that the save
    // folder game/ is the one being judged.
    fs::permissions(root + "game", fs::perms::owner_write, fs::perm_options::remove);
    std::string home = root + "home";
    GameFolders g = Choose(exeDir, nullptr, nullptr, home.c_str());
    // Write permission is given back before the check, so the temporary tree can still be removed.
    fs::permissions(root + "game", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(g.mode, FOLDERS_XDG);
}

// The start-up form: the environment, the working directory, the asset
// folder, the log path and the home screen's notice.
class GameFoldersStartTest : public DataDirsTest {
protected:
    // Saves the working directory and the three variables, then resets the one-time choice, so
    // that each test's GameFoldersStart decides afresh.
    void SetUp() override {
        DataDirsTest::SetUp();
        char buf[4096];
        ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
        oldCwd = buf;
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            const char* val = getenv(v);
            // Presence is kept apart from the value, because an unset variable and an empty one
            // are restored differently.
            saved.push_back({v, val ? val : "", val != nullptr});
        }
        GameFoldersResetForTests();
    }
    void TearDown() override {
        for (const auto& s : saved) {
            if (s.set)
                setenv(s.name, s.value.c_str(), 1);
            else
                unsetenv(s.name);
        }
        // The working directory is restored before the temporary tree is removed, because
        // GameFoldersStart may have moved it into that tree.
        ASSERT_EQ(chdir(oldCwd.c_str()), 0);
        GameFoldersResetForTests();
        DataDirsTest::TearDown();
    }
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
    std::string oldCwd;
};

TEST_F(GameFoldersStartTest, AnInstalledGameEntersThePlayersFolderAndReadsAssetsFromItsDataFolder) {
    std::string exeDir = MakeInstalledTree();
    std::string home = root + "home";
    setenv("HOME", home.c_str(), 1);
    // XDG_DATA_HOME is unset, so saves go to the default under HOME, while the state folder comes
    // from XDG_STATE_HOME.
    unsetenv("XDG_DATA_HOME");
    setenv("XDG_STATE_HOME", (root + "state").c_str(), 1);

    const GameFolders& g = GameFoldersStart(exeDir.c_str());
    ASSERT_EQ(g.mode, FOLDERS_XDG);
    // current_path has no trailing '/', so one is appended before comparing.
    EXPECT_EQ(fs::current_path().string() + "/", home + "/.local/share/umbrafell/");
    // AssetFile maps a relative asset path onto the chosen asset folder.
    EXPECT_EQ(std::string(AssetFile("assets/sfx/bomb.wav")), root + "usr/share/games/umbrafell/assets/sfx/bomb.wav");
    ASSERT_TRUE(BuildLogPath());
    // The log file is named inside the state folder, one level below the folder given in
    // XDG_STATE_HOME.
    EXPECT_EQ(std::string(logPath), root + "state/umbrafell/umbrafell_console.log");
    EXPECT_EQ(GameFoldersNotice(), nullptr);
    EXPECT_EQ(HomeNoticeNextFrame(), nullptr);
    // The choice is made once.
    EXPECT_EQ(&GameFoldersStart("/elsewhere/"), &g);
}

TEST_F(GameFoldersStartTest, WithoutASaveFolderTheHomeScreenGetsANotice) {
    std::string exeDir = MakeInstalledTree();
    std::ofstream(root + "file") << "x";
    setenv("HOME", (root + "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "file/data").c_str(), 1);
    unsetenv("XDG_STATE_HOME");

    const GameFolders& g = GameFoldersStart(exeDir.c_str());
    ASSERT_EQ(g.mode, FOLDERS_NO_SAVES);
    // Without saves, the game's working directory becomes its read-only data folder.
    EXPECT_EQ(fs::current_path().string() + "/", root + "usr/share/games/umbrafell/");
    ASSERT_NE(GameFoldersNotice(), nullptr);
    EXPECT_NE(std::string(GameFoldersNotice()).find("SAVING IS OFF"), std::string::npos);
    // The home screen shows it for its first frames only, fading at the end.
    ResetHomeNotice();
    for (int frame = 0; frame < HOME_NOTICE_FRAMES; frame++) {
        ASSERT_NE(HomeNoticeNextFrame(), nullptr) << frame;
        if (frame == 0) {
            // The notice starts fully opaque, and once all its frames are used up its alpha is 0.
            EXPECT_EQ(HomeNoticeAlpha(), 1.0f);
        }
    }
    EXPECT_EQ(HomeNoticeAlpha(), 0.0f);
    EXPECT_EQ(HomeNoticeNextFrame(), nullptr);
    ResetHomeNotice();
    // Nothing is written, even where the folder could be (as root it can).
    EXPECT_FALSE(SaveFilesEnabled());
    EXPECT_FALSE(SaveFileText("umbrafell_stats.txt", "x", 1));
    // As root the data folder is writable, so only the no-saves rule keeps this file from being
    // written.
    EXPECT_FALSE(fs::exists(root + "usr/share/games/umbrafell/umbrafell_stats.txt"));
    GameFoldersResetForTests();
    // The reset also turns saving back on.
    EXPECT_TRUE(SaveFilesEnabled());
}

TEST_F(GameFoldersStartTest, AWritableTreeLeavesTheWorkingDirectoryAndAssetsAlone) {
    std::string exeDir = MakePortableTree();
    setenv("HOME", (root + "home").c_str(), 1);
    const GameFolders& g = GameFoldersStart(exeDir.c_str());
    EXPECT_EQ(g.mode, FOLDERS_BESIDE);
    // A writable tree leaves the working directory unchanged, and AssetFile returns asset paths as
    // given, relative to it.
    EXPECT_EQ(fs::current_path().string(), oldCwd);
    EXPECT_STREQ(AssetFile("assets/sfx/bomb.wav"), "assets/sfx/bomb.wav");
    EXPECT_FALSE(fs::exists(root + "home"));
}

}  // namespace
