// The log file is opened without blocking and only when it is a regular file;
// anything else at its path leaves the game without a log file, said on
// standard error.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "diag/console.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Opens the log at path in a child (killed after 5 s when it blocks) with its
// standard error in errPath; 1 when a log was opened, 0 when not.
int InitLogInChild(const std::string& path, const std::string& errPath) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        alarm(5);
        int fd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
        bool opened = GameConsoleInitAt(path.c_str());
        GameConsoleShutdown();
        _exit(opened ? 1 : 0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(LogFileTest, OnlyARegularFileBecomesTheLogAndOpeningNeverBlocks) {
    TempDir dir;
    ASSERT_TRUE(dir.ok());
    std::string fifo = dir.File("fifo.log"), folder = dir.File("folder.log"), plain = dir.File("plain.log");
    std::string err = dir.File("stderr.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    {
        FILE* f = fopen(plain.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs("the log of the previous start, much longer than one line\n", f);
        fclose(f);
    }
    for (const std::string& bad : {fifo, folder, std::string("/dev/null")}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(InitLogInChild(bad, err), 0) << "negative: opening the log blocked";
        EXPECT_NE(ReadWholeFile(err).find("running without a log file"), std::string::npos) << ReadWholeFile(err);
    }
    EXPECT_EQ(InitLogInChild(plain, err), 1);
    std::string text = ReadWholeFile(plain);
    EXPECT_EQ(text.find("previous start"), std::string::npos) << "the old log was not replaced";
    EXPECT_NE(text.find("Umbrafell started (PID"), std::string::npos);
}

}  // namespace
