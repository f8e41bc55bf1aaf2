// Scripted stepping of the frame loop's update.
#include "support/script.h"

#include "core/clock.h"
#include "game/game.h"

void StepGame(const ScriptFrame& frame, float dt) {
    RawInputSet(frame.f);
    ClockStep(dt);
    GameFrameUpdate();
}

void IdleGame(int n, float dt) {
    for (int i = 0; i < n; i++) StepGame(ScriptFrame{}, dt);
}
