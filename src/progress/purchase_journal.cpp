// The purchase journal: both files of a purchase or claim written as one step.
#include "progress/purchase_journal.h"

#include <raylib.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "progress/shop.h"
#include "progress/stats.h"

const char* const PURCHASE_JOURNAL_PATH = "Debug/saves/umbrafell_purchase.txt";

static const char JOURNAL_HEADER[] = "UPURCHASE 1";
static const char TRAILER_WORD[] = "TXN";

static unsigned serial = 0;
static bool statsLooked = false;  // the statistics were loaded (and the journal looked at) in this process

// Serial of the latest purchase or claim.
unsigned PurchaseSerial() { return serial; }

// A file said it holds purchase n.
void PurchaseSerialSeen(unsigned n) {
    if (n > serial) serial = n;
}

// Forgets the serial.
void ResetPurchaseJournal() {
    serial = 0;
    statsLooked = false;
}

// Writes "TXN <serial>" once a purchase was made.
void PurchaseWriteTrailer(FILE* f) {
    if (f && serial > 0) fprintf(f, "%s %u\n", TRAILER_WORD, serial);
}

// Reads a trailer at the scanner's position; its serial, 0 when there is none.
unsigned PurchaseReadTrailer(TextScan* s) {
    char word[8];
    unsigned n = 0;
    size_t pos = s->pos;
    if (s->f == nullptr && ScanWord(s, word, sizeof word) && strcmp(word, TRAILER_WORD) == 0 &&
        ScanUnsigned(s, &n))
        return n;
    if (s->f == nullptr) s->pos = pos;
    return 0;
}

// ---- Writing --------------------------------------------------------------------------

// Writes the journal: a header with the serial, the new stats file, the new
// shop file, and a closing line with where each part lies.
static bool WriteJournal(FILE* f, void*) {
    fprintf(f, "%s %u\n", JOURNAL_HEADER, serial);
    long s0 = ftell(f);
    if (s0 < 0 || !WriteStatsText(f, nullptr)) return false;
    long s1 = ftell(f);
    if (s1 < 0 || !WriteShopText(f, nullptr)) return false;
    long s2 = ftell(f);
    if (s2 < 0) return false;
    fprintf(f, "PARTS %ld %ld %ld %ld\n", s0, s1 - s0, s1, s2 - s1);
    return true;
}

// Writes both files of a purchase or claim as one step.
bool SaveStatsAndShopTogether() {
    if (serial < UINT_MAX) serial++;
    bool journal = SaveFileAtomic(PURCHASE_JOURNAL_PATH, WriteJournal, nullptr);
    bool stats = SaveStats();
    bool shop = SaveShop();
    // A journal stays when a file failed: the next start completes the purchase.
    if (journal && stats && shop) return SaveFileRemove(PURCHASE_JOURNAL_PATH);
    return false;
}

// ---- Completing at start-up ----------------------------------------------------------------

// Checks a journal's bytes: the header with a serial above 0 and the closing
// line whose two parts lie inside the bytes before it.
bool PurchaseJournalParse(const char* d, size_t n, JournalLayout* out) {
    if (!d || !out) return false;
    size_t head = strlen(JOURNAL_HEADER);
    bool ok = n > head + 2 && memcmp(d, JOURNAL_HEADER, head) == 0 && d[head] == ' ';
    // The closing line: the last line that starts with "PARTS ".
    size_t parts = n;
    for (size_t i = n; ok && i > 0; i--) {
        if (d[i - 1] == '\n' && i + 6 <= n && memcmp(d + i, "PARTS ", 6) == 0) {
            parts = i;
            break;
        }
    }
    ok = ok && parts < n;
    TextScan s;
    long long v[4] = {0, 0, 0, 0};
    if (ok) {
        ScanFromBuffer(&s, d + head, n - head);
        ok = ScanUnsigned(&s, &out->serial) && out->serial > 0;
        ScanFromBuffer(&s, d + parts + 6, n - parts - 6);
        for (int k = 0; ok && k < 4; k++) ok = ScanLongLong(&s, &v[k]) && v[k] >= 0 && (size_t)v[k] <= parts;
    }
    for (int k = 0; ok && k < 2; k++) {
        out->start[k] = (size_t)v[2 * k];
        out->len[k] = (size_t)v[2 * k + 1];
        ok = out->len[k] <= parts - out->start[k];
    }
    return ok;
}

// A journal read whole and checked.
struct Journal {
    SaveBytes bytes;
    JournalLayout at;
};

// Reads and checks the journal; false when there is none or it is not whole.
static bool ReadJournal(Journal* j) {
    char why[128];
    if (SaveFileReadAll(PURCHASE_JOURNAL_PATH, &j->bytes, why, sizeof why) != SAVE_READ_OK) return false;
    bool ok = PurchaseJournalParse(j->bytes.data, j->bytes.len, &j->at);
    if (!ok) SaveBytesFree(&j->bytes);
    return ok;
}

// Gives a journal's newer version of one file.
bool PurchaseJournalNewerPart(int part, unsigned loadedSerial, SaveBytes* out) {
    out->data = nullptr;
    out->len = 0;
    if (part != JOURNAL_STATS && part != JOURNAL_SHOP) return false;
    if (part == JOURNAL_STATS) statsLooked = true;
    Journal j{};
    if (!ReadJournal(&j)) return false;
    PurchaseSerialSeen(j.at.serial);
    if (j.at.serial <= loadedSerial) {
        SaveBytesFree(&j.bytes);
        return false;
    }
    char* copy = (char*)malloc(j.at.len[part] + 1);
    if (copy) {
        memcpy(copy, j.bytes.data + j.at.start[part], j.at.len[part]);
        copy[j.at.len[part]] = '\0';
        out->data = copy;
        out->len = j.at.len[part];
    }
    SaveBytesFree(&j.bytes);
    if (copy) TraceLog(LOG_INFO, "SAVES: completing purchase %u from the journal", j.at.serial);
    return copy != nullptr;
}

// Writes both files and removes the journal.
bool PurchaseJournalFinish() {
    Journal j{};
    bool whole = ReadJournal(&j);
    SaveBytesFree(&j.bytes);
    if (!whole) {
        SaveBytes b{};
        char why[128];
        if (SaveFileReadAll(PURCHASE_JOURNAL_PATH, &b, why, sizeof why) == SAVE_READ_MISSING) return false;
        SaveBytesFree(&b);
        char copy[1024];
        if (SaveFileSetAside(PURCHASE_JOURNAL_PATH, copy, sizeof copy))
            TraceLog(LOG_WARNING, "SAVES: the purchase journal was not whole; it is kept as %s", copy);
        return false;
    }
    PurchaseSerialSeen(j.at.serial);
    if (!statsLooked) return false;  // never write statistics that were not loaded
    bool stats = SaveStats();
    bool shop = SaveShop();
    if (stats && shop) SaveFileRemove(PURCHASE_JOURNAL_PATH);
    TraceLog(LOG_INFO, "SAVES: purchase %u completed at start-up", j.at.serial);
    return true;
}
