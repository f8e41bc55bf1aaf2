// Scripted input for tests: build one frame of keys and mouse, then step the game.
#pragma once

#include <initializer_list>

#include "core/raw_input.h"

struct ScriptFrame {
    RawInputFrame f = RawInputIdle();

    ScriptFrame& Press(int key) {
        f.keyPressed[key] = true;
        f.keyDown[key] = true;
        return *this;
    }
    ScriptFrame& Hold(int key) {
        f.keyDown[key] = true;
        return *this;
    }
    ScriptFrame& Click(float x, float y, int button = 0) {
        f.mouse = {x, y};
        f.mousePressed[button] = true;
        f.mouseDown[button] = true;
        return *this;
    }
    ScriptFrame& Mouse(float x, float y) {
        f.mouse = {x, y};
        return *this;
    }
    ScriptFrame& Wheel(float w) {
        f.wheel = w;
        return *this;
    }
    ScriptFrame& Size(int w, int h) {
        f.screenW = w;
        f.screenH = h;
        return *this;
    }
    ScriptFrame& Unfocused() {
        f.focused = false;
        return *this;
    }
    // The frame's input came from a touch screen (a finger, or the on-screen controller's keys).
    ScriptFrame& Touched() {
        f.touchInput = true;
        return *this;
    }
};

// Runs one game update frame of dt seconds with the given input.
void StepGame(const ScriptFrame& frame, float dt = 1.0f / 60.0f);
// Runs n idle update frames of dt seconds.
void IdleGame(int n, float dt = 1.0f / 60.0f);
// Replaces the floor in play by an empty 10 x 10 room (no coins, items,
// portals or enemies) with the player in the middle.
void EmptyRoomAroundPlayer();
