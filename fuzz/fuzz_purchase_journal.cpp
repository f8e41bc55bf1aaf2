// Fuzz target: the purchase journal. A journal is accepted only when both of
// its parts lie inside it; the parts then load as a statistics and a shop file.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "progress/purchase_journal.h"
#include "progress/shop.h"
#include "progress/stats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnterFolder();
    const char* text = (const char*)data;
    JournalLayout at{};
    if (!PurchaseJournalParse(text, size, &at)) return 0;
    FUZZ_CHECK(at.serial > 0);
    for (int k = 0; k < 2; k++) {
        FUZZ_CHECK(at.start[k] <= size);
        FUZZ_CHECK(at.len[k] <= size - at.start[k]);
    }
    ResetStats();
    LoadStatsFromBuffer(text + at.start[JOURNAL_STATS], at.len[JOURNAL_STATS]);
    ResetShop();
    LoadShopFromBuffer(text + at.start[JOURNAL_SHOP], at.len[JOURNAL_SHOP]);
    return 0;
}
