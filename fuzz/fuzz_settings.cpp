// Fuzz target: the settings file. Every setting stays in its range, every
// action keeps a key, gamepad rows hold known buttons, the window size stays
// sane; what loads saves and loads back to the same file.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/settings.h"
#include "core/window.h"
#include "fuzz_support.h"
#include "input/actions.h"
#include "input/settings_file.h"

// The settings file as the game would write it now.
static std::string Saved() {
    FUZZ_CHECK(SaveSettingsTo("fuzz_settings.txt"));
    return FuzzReadFile("fuzz_settings.txt");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnterFolder();
    ResetSettingsToDefaults();
    ResetWindowState();
    LoadSettingsFromBuffer((const char*)data, size);
    for (const SettingDef& s : SETTINGS) {
        float v = SettingValue(s);
        FUZZ_CHECK(std::isfinite(v));
        SetSettingValue(s, v);
        FUZZ_CHECK(SettingValue(s) == v);  // setting it again changes nothing: it was in range
    }
    for (int a = 0; a < ACTION_COUNT; a++) FUZZ_CHECK(CountKeybinds(a) >= 1);
    // Gamepad rows hold buttons 1..17 only, packed, none twice in a row.
    for (int r = 0; r < PAD_BIND_ROWS; r++) {
        for (int s = 0; s < PAD_BIND_SLOTS; s++) FUZZ_CHECK(padbinds[r][s] >= 0 && padbinds[r][s] <= 17);
        FUZZ_CHECK(padbinds[r][0] != 0 || padbinds[r][1] == 0);
        FUZZ_CHECK(padbinds[r][0] == 0 || padbinds[r][0] != padbinds[r][1]);
    }
    FUZZ_CHECK(persist_w >= 640 && persist_w <= 7680);
    FUZZ_CHECK(persist_h >= 360 && persist_h <= 4320);

    std::string once = Saved();
    ResetSettingsToDefaults();
    ResetWindowState();
    LoadSettingsFromBuffer(once.data(), once.size());
    FUZZ_CHECK(Saved() == once);
    return 0;
}
