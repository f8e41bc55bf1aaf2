// Asset files pass one gate before the graphics library opens them: only a
// regular file counts; a FIFO, a folder or a device in an asset's place is
// treated as missing, and looking at it never blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/asset_file.h"
#include "secrets/design_library.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs fn in a child (killed after 5 s, so a blocking open fails the test); its exit code.
int InChild(const std::function<int()>& fn) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        alarm(5);
        _exit(fn());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class AssetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        ASSERT_TRUE(dir.Enter());
        fs::create_directories("assets/design_library");
    }
    TempDir dir;
};

TEST_F(AssetFileTest, OnlyARegularFileCountsAndLookingNeverBlocks) {
    {
        FILE* f = fopen("picture.png", "wb");
        ASSERT_NE(f, nullptr);
        fputs("not really a picture", f);
        fclose(f);
    }
    ASSERT_EQ(mkfifo("fifo.png", 0600), 0);
    fs::create_directory("folder.png");
    fs::create_symlink("/dev/zero", "device.png");
    const struct {
        const char* path;
        bool usable;
    } cases[] = {{"picture.png", true}, {"missing.png", false}, {"fifo.png", false},
                 {"folder.png", false}, {"device.png", false},  {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(InChild([&] { return AssetFileUsable(c.path) ? 1 : 0; }), c.usable ? 1 : 0)
            << "(negative: the look blocked and was killed)";
    }
}

TEST_F(AssetFileTest, AFifoInPlaceOfADesignPictureIsTreatedAsMissing) {
    char path[256];
    DesignSpritePath(path, sizeof path, "", "artifact", 7);
    ASSERT_EQ(mkfifo(path, 0600), 0);
    int code = InChild([] {
        DesignTexture slot{};
        bool checked = false;
        return LoadDesignSprite(&slot, &checked, "", "artifact", 7) ? 1 : 0;
    });
    EXPECT_EQ(code, 0) << "the picture loader blocked on the FIFO (or loaded it)";
}

}  // namespace
