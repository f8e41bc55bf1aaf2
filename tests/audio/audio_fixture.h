// The music and the effects against the silent stepped device, with the game
// clock stepped exactly and raylib's log captured.
#pragma once

#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "core/clock.h"
#include "core/settings.h"

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        log().clear();
        SetTraceLogCallback(Capture);
        ResetSettingValues();
        ResetMusic();
        ResetSfx();
        ClockReset();
        AudioUseSteppedDevice(true);
        for (int i = 0; i < MUSIC_TRACK_COUNT; i++) music_owned[i] = i < MUSIC_FREE_TRACKS ? 1 : 0;
        SetRandomSeed(12345);
    }
    void TearDown() override {
        ShutdownSfx();
        ShutdownGameAudio();
        ResetMusic();
        ResetSfx();
        AudioUseRaylibDevice();
        ResetSettingValues();
        for (int i = 0; i < MUSIC_TRACK_COUNT; i++) music_owned[i] = i < MUSIC_FREE_TRACKS ? 1 : 0;
        SetTraceLogCallback(nullptr);
    }

    // One frame of dt seconds in game state g.
    static void Step(int g, float dt = 1.0f / 60.0f) {
        ClockStep(dt);
        UpdateGameAudio(g, dt);
    }
    // Frames of dt seconds in game state g for about `seconds`.
    static void Run(int g, float seconds, float dt = 1.0f / 60.0f) {
        int frames = (int)(seconds / dt + 0.5f);
        for (int i = 0; i < frames; i++) Step(g, dt);
    }
    // Frames in state g until the current track changes to another one (or a limit).
    static int RunUntilNewTrack(int g, float limitSeconds, float dt = 1.0f / 60.0f) {
        int start = MusicCurrentTrack();
        int frames = (int)(limitSeconds / dt);
        for (int i = 0; i < frames; i++) {
            Step(g, dt);
            int now = MusicCurrentTrack();
            if (now >= 0 && now != start) return now;
        }
        return -1;
    }
    // Frames in state g until any track plays (or a limit); the seconds it took, -1 if none.
    static float SecondsUntilTrack(int g, float limitSeconds, float dt = 1.0f / 100.0f) {
        int frames = (int)(limitSeconds / dt);
        for (int i = 1; i <= frames; i++) {
            Step(g, dt);
            if (MusicCurrentTrack() >= 0) return i * dt;
        }
        return -1.0f;
    }

    static bool Logged(const std::string& text) { return LoggedCount(text) > 0; }
    // Log lines holding text.
    static int LoggedCount(const std::string& text) {
        int n = 0;
        for (const std::string& l : log()) n += l.find(text) != std::string::npos;
        return n;
    }

private:
    static std::vector<std::string>& log() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Capture(int, const char* fmt, va_list args) {
        char buf[512];
        vsnprintf(buf, sizeof buf, fmt, args);
        log().push_back(buf);
    }
};
