// Small hand-built floors for the player, item and enemy tests.
#include "actors/actor_fixture.h"

#include <raylib.h>

#include <cstring>

#include "core/world.h"
#include "game/game.h"
#include "progress/shop.h"

// Sets every upgrade level back to 0.
static void ResetItemLevels() {
    // Chained assignment zeroes all six upgrade levels, so no stat bonus from an earlier test
    // carries over.
    spd_level = shd_level = wlk_level = gld_level = swd_level = bmb_level = 0;
}

void ActorTest::SetUp() {
    GameResetForTests();
    ResetItemLevels();
    // A fixed seed makes every random choice repeat from run to run, so expectations on spawned
    // things stay stable.
    SetRandomSeed(20240601u);
    gs = GS_PLAY;
}

// Resets again after the test so the shared globals are clean even for code that runs outside this
// fixture.
void ActorTest::TearDown() {
    GameResetForTests();
    ResetItemLevels();
}

void BuildFloor(std::initializer_list<const char*> rows, std::initializer_list<int> itemKinds) {
    // Unlisted tiles stay ' ', and zeroed records are all dead, so only what the rows describe
    // exists.
    memset(map, ' ', sizeof map);
    memset(enes, 0, sizeof enes);
    memset(coins, 0, sizeof coins);
    memset(itms, 0, sizeof itms);
    memset(prts, 0, sizeof prts);
    // Each 'I' takes the next listed kind; once the list is used up every further item becomes
    // IK_SPD.
    const int* kind = itemKinds.begin();
    int nc = 0, ni = 0, np = 0, y = 0;
    mw = 0;
    for (const char* row : rows) {
        int w = (int)strlen(row);
        // mw is the widest row, so shorter rows keep ' ' past their end.
        if (w > mw) mw = w;
        for (int x = 0; x < w; x++) {
            char c = row[x];
            if (c == '@') {
                px = x;
                py = y;
                // The player and enemies live in their own records, so their tiles are stored as
                // plain floor '.'.
                c = '.';
            } else if (c == 'E') {
                AddEnemy(x, y);
                c = '.';
            } else if (c == '$' && nc < MAX_COINS) {
                coins[nc++] = {x, y, true};
            } else if (c == 'I' && ni < MAX_ITMS) {
                int k = kind != itemKinds.end() ? *kind++ : IK_SPD;
                itms[ni++] = {x, y, true, k};
            } else if (c == 'O' && np < MAX_PRTS) {
                prts[np++] = {x, y, true};
            }
            // Rows are stored with stride MAP_W, so x must stay below MAP_W and the row count
            // below MAP_H.
            map[y * MAP_W + x] = c;
        }
        y++;
    }
    mh = y;
}

// Takes the first dead slot; after BuildFloor's clearing, enemies fill slots 0, 1, … in row order.
// Returns -1 when all MAX_ENES are alive.
int AddEnemy(int x, int y, float moveInterval) {
    for (int i = 0; i < MAX_ENES; i++) {
        if (enes[i].alive) continue;
        enes[i] = {(float)x, (float)y, 0.0f, moveInterval, true};
        return i;
    }
    return -1;
}

int LiveEnemies() {
    int n = 0;
    for (const Enemy& e : enes) n += e.alive ? 1 : 0;
    return n;
}

void GiveItems(std::initializer_list<int> kinds) {
    // Replaces the inventory rather than adding to it; kinds beyond MAX_INV are dropped.
    pinvn = 0;
    for (int k : kinds)
        if (pinvn < MAX_INV) pinv[pinvn++] = k;
}
