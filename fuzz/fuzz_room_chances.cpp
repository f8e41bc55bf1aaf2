// Fuzz target: the developer room-chances file. Both chances stay in 1..100;
// what loads saves and loads back to the same file.
#include <cstddef>
#include <cstdint>

#include "core/settings.h"
#include "fuzz_support.h"
#include "input/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnterFolder();
    ParseDebugRoomSettings((const char*)data, size);
    FUZZ_CHECK(debugSecretChance >= 1 && debugSecretChance <= 100);
    FUZZ_CHECK(debugPortalChance >= 1 && debugPortalChance <= 100);
    int secret = debugSecretChance, portal = debugPortalChance;
    SaveDebugRoomSettings();
    std::string once = FuzzReadFile(ROOM_CHANCES_PATH);
    ParseDebugRoomSettings(once.data(), once.size());
    FUZZ_CHECK(debugSecretChance == secret && debugPortalChance == portal);
    SaveDebugRoomSettings();
    FUZZ_CHECK(FuzzReadFile(ROOM_CHANCES_PATH) == once);
    return 0;
}
