// Scripted walking for window tests.
#include "support/walk.h"

#include <raylib.h>

#include "core/clock.h"
#include "core/world.h"
#include "game/game.h"

void Frame(const ScriptFrame& f) {
    StepGame(f);
    GameFrameDraw((float)ClockNow());
}

bool SafeTile(int x, int y) {
    char c = MapAt(x, y);
    return c == '.' || c == '$' || c == 'I';
}

// Breadth-first search from the player's tile gives the shortest route to the nearest goal tile.
// The route goes into xs and ys without the start tile, and the call returns its length. It
// returns 0 when no goal is reachable or the route is longer than maxLen.
int FindPath(bool (*goal)(int x, int y), bool (*walkable)(int x, int y), int* xs, int* ys, int maxLen) {
    // Static keeps the two map-sized arrays off the stack. prev is reset on each call: -2 means
    // not seen, -1 marks the start, any other value is the previous tile's index.
    static int prev[MAP_W * MAP_H];
    static int queue[MAP_W * MAP_H];
    for (int i = 0; i < MAP_W * MAP_H; i++) prev[i] = -2;
    int head = 0, tail = 0;
    int start = py * MAP_W + px;
    queue[tail++] = start;
    prev[start] = -1;
    const int DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
    while (head < tail) {
        int cur = queue[head++];
        int cx = cur % MAP_W, cy = cur / MAP_W;
        if (cur != start && goal(cx, cy)) {
            int len = 0;
            for (int c = cur; prev[c] != -1; c = prev[c]) len++;
            if (len > maxLen) return 0;
            // Steps are filled from the end back, so for a goal three steps away xs[2] is the goal
            // and xs[0] is the first step.
            int i = len;
            for (int c = cur; prev[c] != -1; c = prev[c]) {
                i--;
                xs[i] = c % MAP_W;
                ys[i] = c / MAP_W;
            }
            return len;
        }
        // Goals are tested before walkability, so a goal tile need not be walkable. Unwalkable
        // tiles are queued but never expanded.
        if (cur != start && !walkable(cx, cy)) continue;
        for (int d = 0; d < 4; d++) {
            int nx = cx + DX[d], ny = cy + DY[d];
            if (!InFloor(nx, ny) || prev[ny * MAP_W + nx] != -2) continue;
            prev[ny * MAP_W + nx] = cur;
            queue[tail++] = ny * MAP_W + nx;
        }
    }
    return 0;
}

bool StepTo(int x, int y) {
    // The first matching direction picks the key, so the target should be one step away. Holding
    // it for up to 60 frames (one second at 1/60 s) gives the move time to land.
    int key = x > px ? KEY_D : x < px ? KEY_A : y > py ? KEY_S : KEY_W;
    for (int i = 0; i < 60; i++) {
        Frame(ScriptFrame{}.Hold(key));
        if (px == x && py == y) return true;
        if (gs != GS_PLAY) return false;
    }
    return false;
}

// Stops at the first step that fails, leaving the player wherever that step ended.
bool WalkPath(const int* xs, const int* ys, int n) {
    for (int i = 0; i < n; i++)
        if (!StepTo(xs[i], ys[i])) return false;
    return true;
}
