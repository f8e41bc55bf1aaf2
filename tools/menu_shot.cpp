// Draws the home menu in a set of sizes and states and saves each as a PNG, to
// look at the layout and the gate animation without playing.
// Usage: menu_shot [output folder] [sizes]   (default /tmp/menu_shots)
// With "sizes" it draws the home screen and the pages a player checks first
// (shop, soundtrack shop, settings, the book with its contents list,
// statistics, challenges) at the smallest window, 1080p, 4K and odd shapes.
// Run it from a folder with the game's assets/ (pictures) and without
// Debug/saves: the pages it opens may try to save, and those saves must fail.
#include <raylib.h>
#include <rlgl.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/achievements.h"
#include "progress/shop.h"
#include "progress/skins.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "ui/achievements_page.h"
#include "ui/menu.h"
#include "ui/shop_page.h"
#include "ui/stats_page.h"
#include "ui/tutorial.h"
#include "ui/updates_page.h"

namespace {

struct Shot {
    const char* name;
    int w, h;
    int page;         // menuSub
    int focus;        // keyboard focus, -1 for navigation off
    float gate;       // seconds into the gate animation, -1 idle
    float mx, my;     // mouse position, or -1 for the corner
    int tab = 0;      // shop tab
    int scroll = 0;   // list scroll of the page shown (the shop's open tab)
    int groups = 0;   // open statistics groups
    bool book = false;  // the tutorial book open at its contents list
};

// The sizes of the "sizes" set and its pages.
const int SIZE_SET[][2] = {{640, 360}, {1920, 1080}, {3840, 2160}, {800, 1280}, {2560, 1080}};
struct SizePage {
    const char* name;
    int page;
    bool book;
};
const SizePage SIZE_PAGES[] = {
    {"home", PAGE_HOME, false},         {"shop", PAGE_SHOP, false},         {"soundtrack", PAGE_SOUNDTRACK, false},
    {"settings", PAGE_SETTINGS, false}, {"book", PAGE_TUTORIAL, true},      {"stats", PAGE_STATS, false},
    {"challenges", PAGE_CHALLENGES, false},
};

const Shot SHOTS[] = {
    {"home_1280x720", 1280, 720, PAGE_HOME, -1, -1.0f, -1, -1},
    {"home_800x450", 800, 450, PAGE_HOME, -1, -1.0f, -1, -1},
    {"home_640x360", 640, 360, PAGE_HOME, -1, -1.0f, -1, -1},
    {"home_1600x900", 1600, 900, PAGE_HOME, -1, -1.0f, -1, -1},
    {"home_1280x1000", 1280, 1000, PAGE_HOME, -1, -1.0f, -1, -1},
    {"focus_shop_1280x720", 1280, 720, PAGE_HOME, MT_SHOP, -1.0f, -1, -1},
    {"focus_gate_800x450", 800, 450, PAGE_HOME, MT_PLAY, -1.0f, -1, -1},
    {"focus_music_640x360", 640, 360, PAGE_HOME, MT_MUSIC, -1.0f, -1, -1},
    {"hover_gate_1280x720", 1280, 720, PAGE_HOME, -1, -1.0f, 640, 420},
    {"hover_card_1280x720", 1280, 720, PAGE_HOME, -1, -1.0f, 1100, 560},
    {"gate_0.20", 1280, 720, PAGE_HOME, -1, 0.20f, -1, -1},
    {"gate_0.40", 1280, 720, PAGE_HOME, -1, 0.40f, -1, -1},
    {"gate_0.70", 1280, 720, PAGE_HOME, -1, 0.70f, -1, -1},
    {"gate_0.90", 1280, 720, PAGE_HOME, -1, 0.90f, -1, -1},
    {"gate_1.00", 1280, 720, PAGE_HOME, -1, 1.00f, -1, -1},
    {"page_stats_1280x720", 1280, 720, PAGE_STATS, -1, -1.0f, -1, -1},
    {"page_stats_open_1280x720", 1280, 720, PAGE_STATS, -1, -1.0f, 640, 150, 0, 0, 31},
    {"page_stats_locks_1280x720", 1280, 720, PAGE_STATS, -1, -1.0f, 640, 300, 0, 5200, 31},
    {"page_stats_artifacts_1280x720", 1280, 720, PAGE_STATS, -1, -1.0f, 520, 420, 0, 99999, 0},
    {"page_stats_800x450", 800, 450, PAGE_STATS, -1, -1.0f, -1, -1, 0, 300, 4},
    {"page_achievements_1280x720", 1280, 720, PAGE_ACHIEVEMENTS, -1, -1.0f, 930, 160, 0, 0},
    {"page_achievements_mid_1280x720", 1280, 720, PAGE_ACHIEVEMENTS, -1, -1.0f, -1, -1, 0, 2300},
    {"page_achievements_800x450", 800, 450, PAGE_ACHIEVEMENTS, 0, -1.0f, -1, -1, 0, 0},
    {"page_updates_1280x720", 1280, 720, PAGE_UPDATES, -1, -1.0f, 150, 345, 0, 0},
    {"page_updates_1600x900", 1600, 900, PAGE_UPDATES, -1, -1.0f, -1, -1, 0, 0},
    {"page_updates_800x450", 800, 450, PAGE_UPDATES, -1, -1.0f, -1, -1, 0, 60},
    {"page_updates_640x360", 640, 360, PAGE_UPDATES, -1, -1.0f, -1, -1, 0, 0},
    {"shop_skins_rare_1280x720", 1280, 720, PAGE_SHOP, -1, -1.0f, 610, 420, 0, 1000},
    {"shop_skins_epic_1280x720", 1280, 720, PAGE_SHOP, -1, -1.0f, -1, -1, 0, 1700},
    {"page_settings_focus_800x450", 800, 450, PAGE_SETTINGS, 0, -1.0f, -1, -1},
    {"shop_skins_1280x720", 1280, 720, PAGE_SHOP, -1, -1.0f, -1, -1, 0, 0},
    {"shop_skins_hint_1280x720", 1280, 720, PAGE_SHOP, -1, -1.0f, 505, 190, 0, 1500},
    {"shop_upgrades_1280x720", 1280, 720, PAGE_SHOP, -1, -1.0f, 1100, 207, 1, 0},
    {"shop_upgrades_end_1280x720", 1280, 720, PAGE_SHOP, -1, -1.0f, -1, -1, 1, 999},
    {"shop_perks_1280x720", 1280, 720, PAGE_SHOP, 3, -1.0f, -1, -1, 2, 0},
    {"shop_skins_640x360", 640, 360, PAGE_SHOP, -1, -1.0f, -1, -1, 0, 0},
    {"shop_upgrades_640x360", 640, 360, PAGE_SHOP, 2, -1.0f, -1, -1, 1, 40},
    {"shop_perks_640x360", 640, 360, PAGE_SHOP, -1, -1.0f, -1, -1, 2, 100},
};

// A shop worth looking at: some coins, some levels, one slot, a few skins.
void StockShop() {
    coin_balance = 600;
    spd_level = 2;
    shd_level = 5;
    swd_level = 3;
    gld_level = 1;
    perk_slots = 1;
    perk_magnet = 1;
    skin_owned[3] = skin_owned[24] = skin_owned[43] = skin_owned[36] = skin_owned[49] = 1;
    skin_equipped = 24;
}

// A player some way in: statistics worth reading, a few artifacts, some
// achievement tiers claimed and some waiting.
void StockProgress() {
    global_games_played = 140;
    global_rounds = 930;
    global_totcoi = 6400;
    global_totkills = 420;
    global_tottrs = 310;
    hs_round = 23;
    hs_trs = 21;
    hs_coi = 180;
    hs_kills = 22;
    hs_coi_round = 80;
    global_kills_sword = 120;
    global_use_spd = 80;
    global_bosses_killed = 20;
    global_deaths_enemy = 70;
    global_deaths_trap = 30;
    global_deaths_lava = 12;
    StatsBreakdown& b = statsBreakdown;
    b.byMode[0] = {120, 800, 5200, 380, 280};
    b.byMode[1] = {12, 30, 400, 25, 20};
    b.byMode[2] = {8, 100, 800, 15, 10};
    b.unclassified.coins = 400;
    b.activePlaySeconds = 18345.6;
    b.longestRunSeconds = 1432.0;
    b.fastestRound10Seconds = 301.5;
    b.tilesWalked = 16400;
    b.locksOpenedByKind[0] = 4;
    b.locksOpenedByKind[3] = 2;
    b.keysCollected = 9;
    b.keysSpent = 6;
    b.fastestArtifactRecoveryMs = 48215;
    artifactOwned[0] = artifactOwned[2] = artifactOwned[3] = true;
    ach_claimed[0][0] = ach_claimed[0][1] = ach_claimed[1][0] = 1;
}

// Resizes the window and waits until the new size has arrived.
void Resize(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 30 && (GetScreenWidth() != w || GetScreenHeight() != h); i++) {
        BeginDrawing();
        EndDrawing();
    }
}

// Puts the menu into the shot's state for this frame's input.
void Prepare(const Shot& s) {
    RawInputPoll();
    RawInputFrame f = RawInputCurrent();
    f.mouse = s.mx >= 0 ? Vector2{s.mx, s.my} : Vector2{2.0f, (float)f.screenH - 2.0f};
    RawInputSet(f);
    menuSub = s.page;
    shopTab = s.tab;
    if (s.page == PAGE_STATS)
        statScroll = s.scroll;
    else if (s.page == PAGE_ACHIEVEMENTS)
        advScroll = s.scroll;
    else if (s.page == PAGE_UPDATES)
        featureScroll = s.scroll;
    else if (s.tab == SHOP_TAB_SKINS)
        skinScroll = s.scroll;
    else
        upgScroll = s.scroll;
    expandedStats = s.groups;
    if (s.book) {
        tutBookWant = true;
        tutBookK = 1.0f;
        tutBookPage = 4;
        tutContentsOpen = true;
        tutContentsK = 1.0f;
    }
    menuEnter = s.gate;
    menuNavOn = s.focus >= 0;
    if (s.focus >= 0) {
        if (s.page == PAGE_HOME)
            menuNavFocus = s.focus;
        else
            subNavFocus = s.focus;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : "/tmp/menu_shots";
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE);
    InitWindow(1280, 720, "Umbrafell menu shots");
    if (!IsWindowReady()) return 1;
    MakeDirectory(dir);
    GameResetForTests();
    StockShop();
    StockProgress();
    std::vector<Shot> shots(std::begin(SHOTS), std::end(SHOTS));
    static char names[sizeof SIZE_SET / sizeof SIZE_SET[0]][sizeof SIZE_PAGES / sizeof SIZE_PAGES[0]][48];
    if (argc > 2 && std::strcmp(argv[2], "sizes") == 0) {
        shots.clear();
        for (size_t i = 0; i < sizeof SIZE_SET / sizeof SIZE_SET[0]; i++)
            for (size_t k = 0; k < sizeof SIZE_PAGES / sizeof SIZE_PAGES[0]; k++) {
                snprintf(names[i][k], sizeof names[i][k], "%s_%dx%d", SIZE_PAGES[k].name, SIZE_SET[i][0],
                         SIZE_SET[i][1]);
                Shot s = {names[i][k], SIZE_SET[i][0], SIZE_SET[i][1], SIZE_PAGES[k].page, -1, -1.0f, -1, -1};
                s.book = SIZE_PAGES[k].book;
                shots.push_back(s);
            }
    }
    int saved = 0;
    for (const Shot& s : shots) {
        Resize(s.w, s.h);
        const float t = 2.4f;
        Image img = {};
        for (int frame = 0; frame < 4; frame++) {
            Prepare(s);
            ClockStep(1.0f / 60.0f);
            BeginDrawing();
            ClearBackground(pal_b);
            DrawMenu(t);
            if (frame == 3) {
                rlDrawRenderBatchActive();  // the capture must see everything drawn so far
                img = LoadImageFromScreen();
            }
            EndDrawing();
        }
        char path[512];
        snprintf(path, sizeof path, "%s/%s.png", dir, s.name);
        if (ExportImage(img, path)) saved++;
        UnloadImage(img);
    }
    CloseWindow();
    printf("%d screenshots in %s\n", saved, dir);
    return saved == (int)shots.size() ? 0 : 1;
}
