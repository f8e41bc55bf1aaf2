// Shared checks of the game's save files on POSIX processes: crash points,
// full disks and FIFOs.
#include "support/save_file_checks_posix.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "core/save_file.h"
#include "support/temp_dir.h"

namespace {

const int OLD_VALUE = 2, NEW_VALUE = 3;

std::string TempOf(const char* path) { return std::string(path) + ".tmp"; }

// Writes the text it is given, flushes it and is killed.
bool WriteAndGetKilled(FILE* f, void* text) {
    const std::string& s = *(const std::string*)text;
    fwrite(s.data(), 1, s.size(), f);
    fflush(f);
    kill(getpid(), SIGKILL);
    return true;
}

// Writes the text it is given, flushes it and ends the process before the rename.
bool WriteAndEnd(FILE* f, void* text) {
    const std::string& s = *(const std::string*)text;
    fwrite(s.data(), 1, s.size(), f);
    fflush(f);
    _exit(0);
    return true;
}

// Saves the old value and returns the file's bytes.
std::string SaveOld(const SaveFileUnderTest& f) {
    f.set(OLD_VALUE);
    EXPECT_TRUE(f.save());
    return ReadWholeFile(f.path);
}

}  // namespace

// Runs fn in a child process (with an alarm) and returns its exit code, -signal when killed.
int InChild(const std::function<void()>& fn, unsigned alarmSeconds) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        alarm(alarmSeconds);
        fn();
        _exit(0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// In a child: a file-size limit of `bytes` with SIGXFSZ at its default action.
void LimitFileSize(unsigned long bytes) {
    signal(SIGXFSZ, SIG_DFL);
    struct rlimit lim;
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = (rlim_t)bytes;
    if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(3);
}

// A save on a full disk fails quietly and keeps the file.
void ExpectFullDiskKeepsTheFile(const char* path, unsigned long bytes, const std::function<bool()>& changeAndSave) {
    const std::string before = ReadWholeFile(path), temp = TempOf(path);
    int code = InChild([&] {
        LimitFileSize(bytes);
        bool saved = changeAndSave();
        _exit(saved ? 1 : PathExists(temp) ? 2 : 0);
    });
    EXPECT_EQ(code, 0) << "1: the save claimed success, 2: a temporary file was left behind, "
                          "3: no file-size limit, -25: killed by SIGXFSZ";
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_FALSE(PathExists(temp));
}

// Saves killed mid-write and ended before the rename keep the file.
void ExpectCrashedSavesKeepTheFile(const char* path, const std::string& partial, const std::string& whole,
                                   const std::function<void()>& nextStart) {
    const struct {
        const char* name;
        bool (*writer)(FILE*, void*);
        const std::string* text;
    } crashes[] = {
        {"killed mid-write", WriteAndGetKilled, &partial},
        {"ended before the rename", WriteAndEnd, &whole},
    };
    const std::string temp = TempOf(path);
    for (const auto& c : crashes) {
        SCOPED_TRACE(c.name);
        const std::string before = ReadWholeFile(path);
        InChild([&] { SaveFileAtomic(path, c.writer, (void*)c.text); });
        EXPECT_EQ(ReadWholeFile(path), before);
        EXPECT_TRUE(PathExists(temp)) << "the crash should leave its temporary file for the next start";
        nextStart();
        EXPECT_FALSE(PathExists(temp));
    }
}

// The real save ended after each of its steps leaves the old or the new file whole.
void ExpectSaveEndedAfterEachStepLeavesAWholeFile(const SaveFileUnderTest& f) {
    const struct {
        const char* name;
        int step;
        bool renamed;
    } steps[] = {{"temporary file written", SAVE_STEP_WRITTEN, false},
                 {"temporary file synced", SAVE_STEP_SYNCED, false},
                 {"renamed over the save", SAVE_STEP_RENAMED, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(f.name) + ", ended after: " + s.name);
        std::string oldBytes = SaveOld(f);
        f.set(NEW_VALUE);
        int code = InChild([&] {
            SaveFileExitAfterStepForTests(s.step);
            f.save();
            _exit(9);  // the crash point was never reached
        });
        ASSERT_EQ(code, 0);
        if (!s.renamed) {
            EXPECT_EQ(ReadWholeFile(f.path), oldBytes);
        }
        EXPECT_TRUE(f.loadsAs(s.renamed ? NEW_VALUE : OLD_VALUE));
        // The next save replaces whatever temporary file the crash left.
        f.set(NEW_VALUE);
        EXPECT_TRUE(f.save());
        EXPECT_FALSE(PathExists(TempOf(f.path)));
        EXPECT_TRUE(f.loadsAs(NEW_VALUE));
    }
}

// The real save under an 8-byte file-size limit fails quietly; the old file loads.
void ExpectFileSizeLimitKeepsTheOldFile(const SaveFileUnderTest& f) {
    SCOPED_TRACE(f.name);
    SaveOld(f);
    ExpectFullDiskKeepsTheFile(f.path, 8, [&] {
        f.set(NEW_VALUE);
        f.save();
        return false;
    });
    EXPECT_TRUE(f.loadsAs(OLD_VALUE));
}

// FIFOs at the path and at the temporary name never block a load or a save.
void ExpectFifosNeverBlock(const SaveFileUnderTest& f) {
    SCOPED_TRACE(f.name);
    std::string temp = TempOf(f.path);
    remove(f.path);
    ASSERT_EQ(mkfifo(f.path, 0600), 0);
    EXPECT_EQ(InChild([&] { f.loadsAs(NEW_VALUE); }), 0) << "the load blocked on the FIFO";
    // A save replaces the FIFO with a regular file.
    f.set(NEW_VALUE);
    EXPECT_EQ(InChild([&] { _exit(f.save() ? 0 : 1); }), 0);
    EXPECT_TRUE(f.loadsAs(NEW_VALUE));
    // A FIFO where the temporary file goes is replaced too.
    ASSERT_EQ(mkfifo(temp.c_str(), 0600), 0);
    EXPECT_EQ(InChild([&] {
                  f.set(OLD_VALUE);
                  _exit(f.save() && f.loadsAs(OLD_VALUE) ? 0 : 1);
              }),
              0);
    remove(temp.c_str());
}
