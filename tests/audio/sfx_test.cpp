// Sound effects on the stepped device: the file search, the volume rules and
// the artifact envelope.
#include <filesystem>
#include <fstream>

#include "audio/audio_fixture.h"

namespace {

namespace fs = std::filesystem;

// Each test starts from an empty assets/sfx directory made after the base setup, and the whole
// assets tree is removed before the base teardown, so files touched in one test never reach the
// next.
class SfxTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        fs::create_directories("assets/sfx");
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing inside TearDown, so
        // AudioFixture::TearDown still runs.
        fs::remove_all("assets", ec);
        AudioFixture::TearDown();
    }
    static void Touch(const std::string& path) { std::ofstream(path) << "x"; }
    // Every stem as a wav file, so every id loads.
    static void TouchAll() {
        for (int id = 0; id < SFX_COUNT; id++) Touch(std::string(SFX_PATHS[id]) + ".wav");
    }
    // The device opens before InitSfx because InitSfx loads through it; with no device open it
    // loads nothing and logs that once.
    static void Open() {
        InitGameAudio();
        InitSfx();
    }
};

// The search order is wav, ogg, mp3 no matter which files exist. For example, with only mp3 and
// ogg present, the ogg wins because it comes before mp3.
TEST_F(SfxTest, EachStemLoadsItsFirstExistingExtension) {
    const struct {
        const char* files[3];
        const char* expect;  // nullptr: not loaded
    } CASES[] = {
        {{"wav", "ogg", "mp3"}, "assets/sfx/bomb.wav"},
        {{"ogg", nullptr, nullptr}, "assets/sfx/bomb.ogg"},
        {{"mp3", "ogg", nullptr}, "assets/sfx/bomb.ogg"},
        {{"mp3", nullptr, nullptr}, "assets/sfx/bomb.mp3"},
        {{nullptr, nullptr, nullptr}, nullptr},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.expect ? c.expect : "none");
        std::error_code ec;
        // This wipes the previous case's files so that only the extensions listed for this case
        // exist.
        fs::remove_all("assets/sfx", ec);
        fs::create_directories("assets/sfx");
        for (const char* ext : c.files)
            if (ext) Touch(std::string("assets/sfx/bomb.") + ext);
        // Audio is closed and reopened for every case, so each Open searches the disk again rather
        // than reusing the last load.
        ShutdownSfx();
        ShutdownGameAudio();
        AudioUseSteppedDevice(true);
        Open();
        EXPECT_EQ(SfxLoaded(SFX_BOMB), c.expect != nullptr);
        if (c.expect) {
            EXPECT_STREQ(SteppedSoundPath(SFX_BOMB), c.expect);
        }
    }
    // The log gathers across all cases. Only the final empty case misses bomb, while coin_pickup
    // is missing in every case because only bomb files are ever touched.
    EXPECT_TRUE(Logged("SFX: missing assets/sfx/bomb (.wav/.ogg/.mp3)"));
    EXPECT_TRUE(Logged("SFX: missing assets/sfx/coin_pickup (.wav/.ogg/.mp3)"));
}

TEST_F(SfxTest, WithoutADeviceNoSoundLoadsAndPlayingIsSilent) {
    TouchAll();
    AudioUseSteppedDevice(false);
    Open();
    for (int id = 0; id < SFX_COUNT; id++) EXPECT_FALSE(SfxLoaded(id));
    PlaySfx(SFX_COIN_PICKUP);
    EXPECT_EQ(SteppedSoundPlays(SFX_COIN_PICKUP), 0);
    // The files are there: the log names the missing device once, not each effect.
    EXPECT_EQ(LoggedCount("SFX: missing"), 0);
    EXPECT_EQ(LoggedCount("SFX: no sound device is open"), 1);
}

// The expected value is master times sfx times a per-id factor, capped at 1. A loud id drops to
// 0.35 when loud_sfx is off, so 0.5 x 1 x 0.35 = 0.175. Key pickup with loud_sfx on gets 1.75, so
// 0.4 x 1.75 = 0.7.
TEST_F(SfxTest, VolumesFollowTheSettings) {
    TouchAll();
    Open();
    const struct {
        float master, sfx;
        bool loud;
        int id;
        float expect;
    } CASES[] = {
        {1.0f, 1.0f, false, SFX_BOMB, 0.35f},          // a loud id tamed
        {1.0f, 1.0f, false, SFX_COIN_PICKUP, 1.0f},    // a quiet one untouched
        {1.0f, 1.0f, true, SFX_BOMB, 1.0f},            // LOUD SFX on
        {1.0f, 0.8f, true, SFX_KEY_PICKUP, 1.0f},      // 0.8 x 1.75, capped
        {1.0f, 0.4f, true, SFX_KEY_PICKUP, 0.7f},
        {0.5f, 0.5f, true, SFX_COIN_PICKUP, 0.25f},    // master times effects
        {0.5f, 1.0f, false, SFX_BOSS_DEFEAT, 0.175f},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.id);
        vol_master = c.master;
        vol_sfx = c.sfx;
        loud_sfx = c.loud;
        // Plays add up across cases on the same open device, so each case checks for exactly one
        // more play.
        int before = SteppedSoundPlays(c.id);
        PlaySfx(c.id);
        EXPECT_EQ(SteppedSoundPlays(c.id), before + 1);
        EXPECT_NEAR(SteppedSoundVolume(c.id), c.expect, 1e-5f);
    }
    // The total must be nine and each listed id must report loud, so adding or dropping a loud id
    // fails one of the checks.
    const int LOUD[] = {5, 7, 8, 9, 13, 15, 16, 18, 19};
    int loudCount = 0;
    for (int id = 0; id < SFX_COUNT; id++) loudCount += SfxIsLoud(id);
    EXPECT_EQ(loudCount, 9);
    for (int id : LOUD) EXPECT_TRUE(SfxIsLoud(id)) << id;
}

TEST_F(SfxTest, MuteZeroVolumeAndUnknownIdsPlayNothing) {
    TouchAll();
    Open();
    audio_mute = true;
    PlaySfx(SFX_COIN_PICKUP);
    EXPECT_EQ(SteppedSoundPlays(SFX_COIN_PICKUP), 0);
    audio_mute = false;
    vol_sfx = 0.0f;
    PlaySfx(SFX_COIN_PICKUP);
    EXPECT_EQ(SteppedSoundPlays(SFX_COIN_PICKUP), 0);
    vol_sfx = 1.0f;
    // These ids are below zero, equal to the count, or far past it. A total of zero shows none of
    // them landed on a real effect.
    PlaySfx(-1);
    PlaySfx(SFX_COUNT);
    PlaySfx(1000);
    int total = 0;
    for (int id = 0; id < SFX_COUNT; id++) total += SteppedSoundPlays(id);
    EXPECT_EQ(total, 0);
    PlaySfx(SFX_COIN_PICKUP);
    EXPECT_EQ(SteppedSoundPlays(SFX_COIN_PICKUP), 1);
}

// The envelope lasts as long as the sound, but at least 0.6 s. It starts at 0.7 of base and rises
// to full over 0.1 s. It then holds until 0.3 s and sinks towards 0.35 by the end.
TEST_F(SfxTest, TheArtifactSoundSwellsAndSinksOverAtLeastSixTenths) {
    TouchAll();
    SteppedSetSoundFormat(SFX_ARTIFACT, 13230, 44100);  // 0.3 s long
    Open();
    vol_sfx = 0.6f;  // base = min(1.25 x 0.6, 1) = 0.75
    PlaySfx(SFX_ARTIFACT);
    EXPECT_FLOAT_EQ(SfxArtifactDuration(), 0.6f);
    EXPECT_FLOAT_EQ(SfxArtifactRampTime(), 0.0f);
    EXPECT_NEAR(SteppedSoundVolume(SFX_ARTIFACT), 0.7f * 0.75f, 1e-5f);
    const struct {
        float dt, volume;
    } STEPS[] = {
        {0.05f, 0.75f * 0.85f},  // swelling: 0.7 + 0.3 x 0.5
        {0.05f, 0.75f * 1.0f},   // full at 0.1 s
        {0.2f, 0.75f * 1.0f},    // 0.3 s: the sink begins now
        {0.15f, 0.75f * 0.675f}, // 0.45 s: halfway down towards 35 %
        {-1.0f, 0.75f * 0.675f}, // time never runs backwards
    };
    for (const auto& s : STEPS) {
        UpdateSfx(s.dt);
        EXPECT_NEAR(SteppedSoundVolume(SFX_ARTIFACT), s.volume, 1e-4f) << SfxArtifactRampTime();
    }
    // The time reaches 0.45 + 0.16 = 0.61 s, since the negative step was ignored. The ramp reports
    // -1, and the last volume applied is kept.
    UpdateSfx(0.16f);  // past 0.6 s: the envelope ends, the volume stays
    EXPECT_FLOAT_EQ(SfxArtifactRampTime(), -1.0f);
    EXPECT_NEAR(SteppedSoundVolume(SFX_ARTIFACT), 0.75f * 0.675f, 1e-4f);

    vol_sfx = 1.0f;  // base capped at 1
    // 88200 frames at 44100 Hz makes a 2 s sound, longer than the 0.6 s minimum. InitSfx runs
    // again so the new format is read.
    SteppedSetSoundFormat(SFX_ARTIFACT, 44100 * 2, 44100);
    ShutdownSfx();
    InitSfx();
    PlaySfx(SFX_ARTIFACT);
    EXPECT_FLOAT_EQ(SfxArtifactDuration(), 2.0f);
    EXPECT_NEAR(SteppedSoundVolume(SFX_ARTIFACT), 0.7f, 1e-5f);
}

}  // namespace
