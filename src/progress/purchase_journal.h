// Purchases and reward claims change two files: the statistics file (the
// balance, the spending) and the shop file (the good, the claim). They are
// written as one step: a journal holding both new files is written first,
// then the two files, then the journal is removed. A start-up that finds a
// journal completes it, so after a crash at any point either both files hold
// the purchase or neither does. Both files end in "TXN <serial>" once a
// purchase was made, telling which purchase they already hold.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "core/save_file.h"
#include "core/save_guard.h"

extern const char* const PURCHASE_JOURNAL_PATH;  // "Debug/saves/umbrafell_purchase.txt"

// The two files a journal carries.
enum JournalPart { JOURNAL_STATS = 0, JOURNAL_SHOP = 1 };

// Serial of the latest purchase or claim (0: none yet); both files carry it.
unsigned PurchaseSerial();
// A file said it holds purchase n: later purchases count on from there.
void PurchaseSerialSeen(unsigned n);
// Writes the trailer "TXN <serial>" a file ends with (nothing before the first purchase).
void PurchaseWriteTrailer(FILE* f);
// Reads a trailer at the scanner's position, if one is there; its serial or 0.
unsigned PurchaseReadTrailer(TextScan* s);

// Writes the statistics and shop files as one step (after a purchase or a
// claim changed both); true when both were written and the journal removed.
bool SaveStatsAndShopTogether();

// Start-up, after a file was loaded: when a journal holds a newer version of
// that file (part), its bytes are given in out (free with SaveBytesFree); false otherwise.
bool PurchaseJournalNewerPart(int part, unsigned loadedSerial, SaveBytes* out);
// Start-up, after both files were loaded (and a journal's newer parts applied):
// writes both files and removes the journal. True when there was one to finish.
bool PurchaseJournalFinish();

// Where the parts of a journal lie in its bytes.
struct JournalLayout {
    unsigned serial;  // the purchase it completes (above 0)
    size_t start[2];  // byte offset of each part (JournalPart)
    size_t len[2];    // byte length of each part
};
// Checks a journal's bytes; false when they are not a whole journal.
bool PurchaseJournalParse(const char* data, size_t len, JournalLayout* out);

// Forgets the serial (tests).
void ResetPurchaseJournal();
