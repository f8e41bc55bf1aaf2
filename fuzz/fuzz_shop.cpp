// Fuzz target: the shop file. Levels, perks, skins, claims and music stay in
// range; what loads saves and loads back to the same file.
#include <cstddef>
#include <cstdint>

#include "audio/music.h"
#include "fuzz_support.h"
#include "progress/achievements.h"
#include "progress/shop.h"
#include "progress/skins.h"

// The shop file as the game would write it now.
static std::string Saved() {
    FUZZ_CHECK(SaveShopTo("fuzz_shop.txt"));
    return FuzzReadFile("fuzz_shop.txt");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnterFolder();
    ResetShop();
    LoadShopFromBuffer((const char*)data, size);
    const int levels[] = {spd_level, shd_level, wlk_level, bmb_level, gld_level};
    for (int v : levels) FUZZ_CHECK(v >= 0 && v <= 5);
    FUZZ_CHECK(swd_level >= 0 && swd_level <= 3);
    FUZZ_CHECK(perk_slots >= 0 && perk_slots <= 4);
    FUZZ_CHECK(perk_magnet == 0 || perk_magnet == 1);
    FUZZ_CHECK(perk_shield2 == 0 || perk_shield2 == 1);
    FUZZ_CHECK(skin_equipped >= 0 && skin_equipped < SKIN_COUNT);
    for (int s : skin_owned) FUZZ_CHECK(s == 0 || s == 1);
    FUZZ_CHECK(skin_owned[0] == 1);
    for (const auto& row : ach_claimed)
        for (int c : row) FUZZ_CHECK(c == 0 || c == 1);
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) FUZZ_CHECK(music_owned[i] == 1 || (i >= 5 && music_owned[i] == 0));
    for (int row = 0; row < UPGRADE_COUNT; row++) {
        FUZZ_CHECK(UpgradePrice(row) >= 0);
        FUZZ_CHECK(UpgradeLevelLabel(row)[0] != '\0');
    }

    std::string once = Saved();
    ResetShop();
    LoadShopFromBuffer(once.data(), once.size());
    FUZZ_CHECK(Saved() == once);
    return 0;
}
