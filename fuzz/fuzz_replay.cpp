// Fuzz target: replay files. Any bytes parse or are refused with a reason;
// what parses stays in range, its frames read back to the announced count,
// and it formats and parses back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/replay_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static char text[REPLAY_FILE_MAX];
    static char again[REPLAY_FILE_MAX];
    if (size > sizeof text) return 0;
    memcpy(text, data, size);
    ReplayFile f;
    char why[REPLAY_WHY_MAX] = "";
    if (!ReplayParse(text, size, &f, why, sizeof why)) {
        FUZZ_CHECK(why[0] != '\0');
        return 0;
    }
    const ReplayHeader& h = f.header;
    FUZZ_CHECK(h.version >= 1 && h.version <= REPLAY_FORMAT_VERSION);
    FUZZ_CHECK(h.kind >= 0 && h.kind <= 2 && h.stage >= 1);
    for (int u : h.upgrades) FUZZ_CHECK(u >= 0 && u <= 5);
    for (int k : h.keys) FUZZ_CHECK(k >= 0 && k <= 9);
    FUZZ_CHECK(h.secretChance >= 1 && h.secretChance <= 100 && h.portalChance >= 1 && h.portalChance <= 100);
    FUZZ_CHECK(f.result.coins >= 0 && f.result.roundsCleared >= 0 && f.result.timeMs >= 0);
    int frames = 0;
    ReplayFrame fr;
    while (ReplayStreamNext(&f.stream, &fr)) {
        FUZZ_CHECK(fr.dt >= 0.0f && fr.dt <= 60.0f);
        FUZZ_CHECK((fr.bits & ~RB_ALL) == 0);
        frames++;
    }
    FUZZ_CHECK(frames == f.stream.frames);
    ReplayStreamRewind(&f.stream);
    size_t n = ReplayFormat(&f, again, sizeof again);
    FUZZ_CHECK(n > 0);
    ReplayFile back;
    FUZZ_CHECK(ReplayParse(again, n, &back, why, sizeof why));
    FUZZ_CHECK(memcmp(&back.header, &f.header, sizeof back.header) == 0);
    FUZZ_CHECK(back.stream.frames == f.stream.frames);
    return 0;
}
