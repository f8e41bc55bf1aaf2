// Scripted stepping of the frame loop's update.
#include "support/script.h"

#include <cstring>

#include "core/clock.h"
#include "core/world.h"
#include "game/game.h"

// Input and clock are set before the update, so the update reads this frame's keys and a clock
// already moved on by dt.
void StepGame(const ScriptFrame& frame, float dt) {
    RawInputSet(frame.f);
    ClockStep(dt);
    GameFrameUpdate();
}

void IdleGame(int n, float dt) {
    for (int i = 0; i < n; i++) StepGame(ScriptFrame{}, dt);
}

void EmptyRoomAroundPlayer() {
    mw = mh = 10;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) MapSet(x, y, (x == 0 || y == 0 || x == 9 || y == 9) ? '#' : '.');
    // Zeroing the record arrays clears the coin, item and portal alive flags, so the bare room
    // meets RecordsOffTheirTiles with no such tiles or records.
    memset(coins, 0, sizeof coins);
    memset(itms, 0, sizeof itms);
    memset(prts, 0, sizeof prts);
    memset(enes, 0, sizeof enes);
    px = py = 5;
}
