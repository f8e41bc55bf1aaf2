// Fuzz target: the save files' text scanner. The input is scanned twice, from
// memory and from a file (in pieces, through the scanner's window), with the
// same sequence of reads: both give the same results. Every value read prints
// and reads back to itself, and no read goes outside its buffer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/save_file.h"
#include "fuzz_support.h"

struct ReadResult {
    bool ok;
    long long i;
    double d;
    char word[40];
};

// Read number k of the sequence on scanner s; the kind of read comes from a seed byte.
static ReadResult ReadOne(TextScan* s, int kind, size_t cap) {
    ReadResult r{};
    int iv = 0;
    unsigned uv = 0;
    switch (kind) {
        case 0: r.ok = ScanInt(s, &iv); r.i = iv; break;
        case 1: r.ok = ScanUnsigned(s, &uv); r.i = uv; break;
        case 2: r.ok = ScanLongLong(s, &r.i); break;
        case 3: r.ok = ScanDouble(s, &r.d); break;
        default: r.ok = ScanWord(s, r.word, cap); break;
    }
    return r;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte seeds the sequence of reads; the rest is the text.
    unsigned seq = data[0] * 2654435761u + 1;
    const char* text = (const char*)data + 1;
    size_t len = size - 1;
    char* copy = (char*)malloc(len ? len : 1);  // exact size: ASan sees any read past the end
    memcpy(copy, text, len);
    FILE* f = fmemopen(nullptr, len + 1, "w+b");
    FUZZ_CHECK(f != nullptr);
    if (len) FUZZ_CHECK(fwrite(copy, 1, len, f) == len);
    rewind(f);

    static TextScan mem, file;  // large windows: kept off the stack
    ScanFromBuffer(&mem, copy, len);
    ScanFromFile(&file, f);
    // A bounded number of reads; the sequence repeats after 64.
    for (int k = 0; k < 256; k++) {
        unsigned r = (seq >> (k % 16 * 2)) ^ (unsigned)k * 0x9E3779B9u;
        int kind = (int)(r % 5);
        size_t cap = 1 + (r >> 8) % sizeof(ReadResult::word);
        ReadResult a = ReadOne(&mem, kind, cap);
        ReadResult b = ReadOne(&file, kind, cap);
        FUZZ_CHECK(a.ok == b.ok);
        if (!a.ok) continue;
        switch (kind) {
            case 0:
            case 1:
            case 2: {
                FUZZ_CHECK(a.i == b.i);
                char buf[32];
                int n = snprintf(buf, sizeof buf, "%lld", a.i);
                TextScan back;
                ScanFromBuffer(&back, buf, (size_t)n);
                long long again = 0;
                FUZZ_CHECK(ScanLongLong(&back, &again) && again == a.i);
                break;
            }
            case 3: {
                FUZZ_CHECK(std::isfinite(a.d) && (a.d == b.d));
                char buf[512];
                int n = snprintf(buf, sizeof buf, "%.17g", a.d);
                TextScan back;
                ScanFromBuffer(&back, buf, (size_t)n);
                double again = 0;
                FUZZ_CHECK(ScanDouble(&back, &again) && again == a.d);
                break;
            }
            default:
                FUZZ_CHECK(strlen(a.word) < cap && strcmp(a.word, b.word) == 0);
                break;
        }
    }
    fclose(f);
    free(copy);
    return 0;
}
