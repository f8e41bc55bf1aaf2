// The one save path (temporary file, sync, rename) and the tolerant scanner.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/save_file.h"
#include "support/save_file_checks_posix.h"
#include "support/temp_dir.h"

namespace {

const char* const OLD_SAVE = "10 20 30\nRUNSTATS 4\n";

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        target = dir.File("save.txt");
        temp = target + ".tmp";
    }
    // Writes the previous save the failing writes must leave alone.
    void WriteOldSave() { ASSERT_TRUE(SaveFileText(target.c_str(), OLD_SAVE, strlen(OLD_SAVE))); }

    TempDir dir;
    std::string target, temp;
};

TEST_F(SaveFileTest, WritesTheWholeContentAndLeavesNoTemporaryFile) {
    WriteOldSave();
    EXPECT_EQ(ReadWholeFile(target), OLD_SAVE);
    EXPECT_FALSE(PathExists(temp));

    // A shorter content replaces the old one whole (no tail of the old file).
    ASSERT_TRUE(SaveFileText(target.c_str(), "7\n", 2));
    EXPECT_EQ(ReadWholeFile(target), "7\n");
    EXPECT_FALSE(PathExists(temp));

    // The writer form: what it prints is the file.
    auto writer = [](FILE* f, void* user) { return fprintf(f, "%d %s\n", 42, (const char*)user) > 0; };
    ASSERT_TRUE(SaveFileAtomic(target.c_str(), writer, (void*)"done"));
    EXPECT_EQ(ReadWholeFile(target), "42 done\n");
}

TEST_F(SaveFileTest, AFailedSaveKeepsThePreviousFileAndRemovesItsTemporaryFile) {
    WriteOldSave();
    auto refuses = [](FILE*, void*) { return false; };
    auto failsHalfWay = [](FILE* f, void*) {
        fprintf(f, "half of a new save");
        return false;
    };
    EXPECT_FALSE(SaveFileAtomic(target.c_str(), refuses, nullptr));
    EXPECT_FALSE(SaveFileAtomic(target.c_str(), failsHalfWay, nullptr));
    EXPECT_FALSE(SaveFileAtomic(target.c_str(), nullptr, nullptr));
    EXPECT_EQ(ReadWholeFile(target), OLD_SAVE);
    EXPECT_FALSE(PathExists(temp));

    // The rename fails when the target is a folder: the temporary file goes.
    std::string folder = dir.File("folder");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    EXPECT_FALSE(SaveFileText(folder.c_str(), "x", 1));
    EXPECT_FALSE(PathExists(folder + ".tmp"));

    // The temporary file cannot be created: nothing is written anywhere.
    std::string nowhere = dir.File("missing/save.txt");
    EXPECT_FALSE(SaveFileText(nowhere.c_str(), "x", 1));
    EXPECT_FALSE(PathExists(nowhere));
    EXPECT_FALSE(SaveFileText("", "x", 1));
    EXPECT_FALSE(SaveFileText(nullptr, "x", 1));
}

// The done hook (the web build syncs its save folder there) sees every save
// that reached its file, and no failed one.
std::vector<std::string> savesDone;
void RecordSave(const char* path) { savesDone.push_back(path ? path : "(null)"); }

TEST_F(SaveFileTest, TheDoneHookRunsAfterEverySuccessfulSaveOnly) {
    savesDone.clear();
    SaveFileSetDoneHook(RecordSave);
    EXPECT_TRUE(SaveFileText(target.c_str(), "1\n", 2));
    auto refuses = [](FILE*, void*) { return false; };
    EXPECT_FALSE(SaveFileAtomic(target.c_str(), refuses, nullptr));
    EXPECT_FALSE(SaveFileText(dir.File("missing/save.txt").c_str(), "x", 1));
    EXPECT_TRUE(SaveFileText(target.c_str(), "2\n", 2));
    SaveFileSetDoneHook(nullptr);
    EXPECT_TRUE(SaveFileText(target.c_str(), "3\n", 2));  // no hook any more
    EXPECT_EQ(savesDone, (std::vector<std::string>{target, target}));
    EXPECT_EQ(ReadWholeFile(target), "3\n");
}

TEST_F(SaveFileTest, AFullDiskHalfWayKeepsThePreviousFile) {
    WriteOldSave();
    // The child may write only 100 bytes per file: the write of a large save
    // fails part of the way, as on a full disk. The default action of SIGXFSZ
    // ends the process: the save must not.
    std::string big(64 * 1024, 'x');
    ExpectFullDiskKeepsTheFile(target.c_str(), 100,
                               [&] { return SaveFileText(target.c_str(), big.data(), big.size()); });
    EXPECT_EQ(ReadWholeFile(target), OLD_SAVE);
}

TEST_F(SaveFileTest, ASaveKilledBetweenItsStepsKeepsThePreviousFile) {
    // Killed while writing, part of the new content already on disk; and the
    // whole new content written and flushed, the process ending before the rename.
    WriteOldSave();
    ExpectCrashedSavesKeepTheFile(target.c_str(), "1 2 3 ", "the whole new save\n", [&] {
        EXPECT_EQ(ReadWholeFile(target), OLD_SAVE);
        // The stale temporary file of the crash does not stop the next save.
        ASSERT_TRUE(SaveFileText(target.c_str(), "next\n", 5));
        EXPECT_EQ(ReadWholeFile(target), "next\n");
        WriteOldSave();
    });
}

TEST_F(SaveFileTest, OnlyRegularFilesAreOpenedForReadingAndNothingBlocks) {
    WriteOldSave();
    FILE* f = SaveFileOpenRead(target.c_str());
    ASSERT_NE(f, nullptr);
    fclose(f);
    std::string fifo = dir.File("fifo.txt"), folder = dir.File("folder");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const char* refused[] = {fifo.c_str(), folder.c_str(), "/dev/null", "", nullptr};
    for (const char* path : refused) {
        SCOPED_TRACE(path ? path : "(null)");
        // In a child with an alarm: an open that blocks fails the test instead of hanging it.
        int code = InChild([&] {
            alarm(5);
            _exit(SaveFileOpenRead(path) ? 1 : 0);
        });
        EXPECT_EQ(code, 0) << "1: opened, -14: blocked";
    }
    EXPECT_EQ(SaveFileOpenRead(dir.File("missing.txt").c_str()), nullptr);
}

// ---- The scanner ------------------------------------------------------------------

TEST(TextScanTest, ReadsFieldsLikeScanfAndStopsAtTheFirstBadOne) {
    const char text[] = "  12\n-7\t+3 99999999999 -99999999999 -1 1.500000 2e3 inf x1 ABCDEFGHIJ";
    TextScan s;
    ScanFromBuffer(&s, text, strlen(text));
    int i = 0;
    unsigned u = 0;
    double d = 0;
    char w[5];
    EXPECT_TRUE(ScanInt(&s, &i) && i == 12);
    EXPECT_TRUE(ScanInt(&s, &i) && i == -7);
    EXPECT_TRUE(ScanInt(&s, &i) && i == 3);
    EXPECT_TRUE(ScanInt(&s, &i) && i == INT_MAX);
    EXPECT_TRUE(ScanInt(&s, &i) && i == INT_MIN);
    EXPECT_TRUE(ScanUnsigned(&s, &u) && u == 0xFFFFFFFFu);
    EXPECT_TRUE(ScanDouble(&s, &d) && d == 1.5);
    EXPECT_TRUE(ScanDouble(&s, &d) && d == 2000.0);
    EXPECT_FALSE(ScanDouble(&s, &d));  // infinities are refused ...
    EXPECT_FALSE(ScanInt(&s, &i));     // ... and nothing is consumed
    EXPECT_TRUE(ScanWord(&s, w, sizeof w));
    EXPECT_STREQ(w, "inf");
    EXPECT_FALSE(ScanInt(&s, &i));
    EXPECT_FALSE(ScanInt(&s, &i));  // a failed read fails again at the same spot
    EXPECT_TRUE(ScanWord(&s, w, sizeof w));
    EXPECT_STREQ(w, "x1");
    EXPECT_TRUE(ScanWord(&s, w, sizeof w));  // a long word comes in pieces
    EXPECT_STREQ(w, "ABCD");
    EXPECT_TRUE(ScanWord(&s, w, sizeof w));
    EXPECT_STREQ(w, "EFGH");
    EXPECT_TRUE(ScanWord(&s, w, sizeof w));
    EXPECT_STREQ(w, "IJ");
    EXPECT_FALSE(ScanWord(&s, w, sizeof w));
    EXPECT_FALSE(ScanInt(&s, &i));

    // The largest double, as "%.6f" prints it, reads back exactly.
    char huge[800];
    int n = snprintf(huge, sizeof huge, "%.6f %.6f", DBL_MAX, -1e300);
    ScanFromBuffer(&s, huge, (size_t)n);
    EXPECT_TRUE(ScanDouble(&s, &d));
    EXPECT_EQ(d, DBL_MAX);
    EXPECT_TRUE(ScanDouble(&s, &d));
    EXPECT_EQ(d, -1e300);

    // A buffer without a final zero is read only up to its length.
    const char digits[3] = {'4', '5', '6'};
    ScanFromBuffer(&s, digits, 2);
    EXPECT_TRUE(ScanInt(&s, &i));
    EXPECT_EQ(i, 45);
    ScanFromBuffer(&s, nullptr, 10);
    EXPECT_FALSE(ScanInt(&s, &i));
    long long ll = 0;
    ScanFromBuffer(&s, "-5000000000 -", 13);
    EXPECT_TRUE(ScanLongLong(&s, &ll));
    EXPECT_EQ(ll, -5000000000LL);
    EXPECT_FALSE(ScanLongLong(&s, &ll));  // a lone sign is not a number
}

TEST(TextScanTest, AFileReadsTheSameAsItsBytesInMemory) {
    // Enough text to cross the file window several times, with long fields
    // and white space runs at every offset.
    std::string text;
    for (int i = 0; i < 3000; i++) {
        text += std::to_string(i * 7919 - 1000000);
        text += std::string((size_t)(i % 5) + 1, i % 3 ? ' ' : '\n');
        if (i % 97 == 0) text += "000000000000000000000000000000000000000000000000000000000000000000042 ";
        if (i % 89 == 0) text += "3.14159265358979323846264338327950288419716939937510582097494 ";
    }
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    TextScan fromFile, fromMemory;
    ScanFromFile(&fromFile, f);
    ScanFromBuffer(&fromMemory, text.data(), text.size());
    int fields = 0;
    for (int t = 0; t < 10000; t++) {
        double a = 0, b = 0;
        bool ra = ScanDouble(&fromFile, &a), rb = ScanDouble(&fromMemory, &b);
        ASSERT_EQ(ra, rb) << "field " << fields;
        if (!ra) break;
        ASSERT_EQ(a, b) << "field " << fields;
        fields++;
    }
    fclose(f);
    EXPECT_EQ(fields, 3000 + 31 + 34);
}

}  // namespace
