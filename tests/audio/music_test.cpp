// The music manager on the stepped device: menu and gameplay contexts, fades,
// waits, pause and death, picking, the caption, and the soundtrack preview.
#include <string>

#include "audio/audio_fixture.h"
#include "core/world_types.h"

namespace {

// Shares AudioFixture's stepped device, clock and log capture.
class MusicTest : public AudioFixture {};

// Without a device, InitGameAudio logs the failure, and nothing is ever picked, named or given a
// length in any game state.
TEST_F(MusicTest, WithoutADeviceTheMusicStaysOffAndSaysSo) {
    AudioUseSteppedDevice(false);
    InitGameAudio();
    EXPECT_FALSE(MusicDeviceReady());
    EXPECT_TRUE(Logged("AUDIO: device init failed"));
    Run(GS_MENU, 2.0f);
    Run(GS_PLAY, 2.0f);
    EXPECT_EQ(MusicCurrentTrack(), -1);
    EXPECT_EQ(GetNowPlayingName(), nullptr);
    EXPECT_FLOAT_EQ(GetMusicTrackLength(0), 0.0f);
    ShutdownGameAudio();  // nothing to close
}

// A track that failed to load is skipped by the pick: a mask of tracks 4 and 0 always yields 0,
// and a mask of 4 alone yields -1. Track 0 keeps its stepped length of 120 s.
TEST_F(MusicTest, ATrackThatFailsToLoadIsLoggedAndNeverPicked) {
    SteppedSetStreamLength(4, 0.0f);  // safe_haven.mp3 will not load
    InitGameAudio();
    EXPECT_TRUE(Logged("AUDIO: failed to load"));
    EXPECT_TRUE(Logged("assets/music/safe_haven.mp3"));
    for (int k = 0; k < 20; k++) EXPECT_EQ(PickTrackFromMask(1 << 4 | 1 << 0, false), 0);
    EXPECT_EQ(PickTrackFromMask(1 << 4, false), -1);
    EXPECT_FLOAT_EQ(GetMusicTrackLength(4), 0.0f);
    EXPECT_FLOAT_EQ(GetMusicTrackLength(0), 120.0f);
}

// A single menu track starts straight at full volume, not fading in. 1000 frames of 0.25 s cover
// 250 s, more than twice the 120 s length.
TEST_F(MusicTest, OneMenuTrackLoopsAtFullVolumeWithoutAFade) {
    music_menu_tracks = 1 << 0;
    InitGameAudio();
    Step(GS_MENU);
    ASSERT_EQ(MusicCurrentTrack(), 0);
    EXPECT_EQ(MusicStateNow(), MUSIC_PLAYING);
    EXPECT_EQ(MusicContextNow(), MCTX_MENU);
    EXPECT_FLOAT_EQ(SteppedStreamVolume(0), 0.8f);  // master 1 x music 0.8
    Run(GS_MENU, 250.0f, 0.25f);                   // twice its length: it loops
    EXPECT_EQ(MusicCurrentTrack(), 0);
    EXPECT_FLOAT_EQ(SteppedStreamVolume(0), 0.8f);
}

// Every track is set to 20 s so that the menu rotation turns over within the 25 s limit used
// below.
TEST_F(MusicTest, SeveralMenuTracksFadeInPlayOnceAndNeverRepeatBackToBack) {
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) SteppedSetStreamLength(i, 20.0f);
    music_menu_tracks = MUSIC_DEFAULT_MENU_TRACKS;  // tracks 0 and 4
    InitGameAudio();
    Step(GS_MENU);
    int first = MusicCurrentTrack();
    ASSERT_TRUE(first == 0 || first == 4);
    EXPECT_EQ(MusicStateNow(), MUSIC_FADING_IN);
    // The first Step already used one frame, so this brings the elapsed time to 1.5 s, halfway
    // through a 3 s fade-in: 0.8 x 0.5 = 0.4.
    Run(GS_MENU, 1.5f - 1.0f / 60.0f);
    EXPECT_NEAR(SteppedStreamVolume(first), 0.8f * 0.5f, 0.02f);
    Run(GS_MENU, 1.6f);
    EXPECT_EQ(MusicStateNow(), MUSIC_PLAYING);
    EXPECT_FLOAT_EQ(SteppedStreamVolume(first), 0.8f);
    int prev = first;
    // Five rotations in a row, each starting a different track from the one before and fading it
    // in.
    for (int turn = 0; turn < 5; turn++) {
        int next = RunUntilNewTrack(GS_MENU, 25.0f);
        ASSERT_GE(next, 0) << "turn " << turn;
        EXPECT_NE(next, prev);
        EXPECT_EQ(MusicStateNow(), MUSIC_FADING_IN);
        prev = next;
    }
}

// Emptying the menu mask stops the playing stream on the very next frame, and nothing starts
// again.
TEST_F(MusicTest, ClearingTheMenuSelectionStopsTheMusicOnTheNextFrame) {
    InitGameAudio();
    Run(GS_MENU, 1.0f);
    int playing = MusicCurrentTrack();
    ASSERT_GE(playing, 0);
    music_menu_tracks = 0;
    Step(GS_MENU);
    EXPECT_EQ(MusicCurrentTrack(), -1);
    EXPECT_FALSE(Audio().streamPlaying(playing));
    Run(GS_MENU, 5.0f);
    EXPECT_EQ(MusicCurrentTrack(), -1);
}

// After a delay request, the first gameplay track waits 0.4 s and so starts on the 41st frame of
// 0.01 s. Without a request, it starts on the first frame.
TEST_F(MusicTest, TheGateDelaysTheFirstGameplayTrackAndASkippedGateDoesNot) {
    InitGameAudio();
    Run(GS_MENU, 1.0f);
    RequestGameplayMusicStartDelay();
    float delayed = SecondsUntilTrack(GS_PLAY, 2.0f, 0.01f);
    EXPECT_NEAR(delayed, 0.41f, 0.011f);  // the first frame after 0.4 s of waiting
    EXPECT_EQ(MusicContextNow(), MCTX_GAMEPLAY);
    EXPECT_TRUE((1 << MusicCurrentTrack()) & MUSIC_DEFAULT_GAMEPLAY_TRACKS);

    Step(GS_DEAD);
    Run(GS_MENU, 1.0f);
    EXPECT_NEAR(SecondsUntilTrack(GS_PLAY, 2.0f, 0.01f), 0.01f, 0.001f);  // no request: at once
}

TEST_F(MusicTest, GameplayTracksFadeInAndOutAndWaitFiveToTenSecondsBetween) {
    // Each pick happens after the last track has stopped, so it may come round again.
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) SteppedSetStreamLength(i, 30.0f);
    InitGameAudio();
    const float dt = 0.01f;
    Step(GS_PLAY, dt);
    int track = MusicCurrentTrack();
    ASSERT_GE(track, 0);
    Run(GS_PLAY, 1.5f - dt, dt);
    EXPECT_NEAR(SteppedStreamVolume(track), 0.8f * 0.5f, 0.01f);  // halfway through the 3 s fade-in
    Run(GS_PLAY, 1.6f, dt);
    EXPECT_EQ(MusicStateNow(), MUSIC_PLAYING);
    // The fade-out starts 5 s before the end and is halfway 2.5 s later.
    Run(GS_PLAY, 30.0f - 5.0f - 3.1f + 2.5f, dt);
    EXPECT_EQ(MusicStateNow(), MUSIC_FADING_OUT);
    EXPECT_NEAR(SteppedStreamVolume(track), 0.8f * 0.5f, 0.02f);

    for (int gap = 0; gap < 6; gap++) {
        // Until the fade-out ends ...
        for (int k = 0; k < 1000 && MusicCurrentTrack() >= 0; k++) Step(GS_PLAY, dt);
        ASSERT_EQ(MusicCurrentTrack(), -1);
        float wait = MusicWaitDuration();
        EXPECT_GE(wait, WAIT_MIN);
        EXPECT_LE(wait, WAIT_MAX);
        // ... then silence for the wait, then the next track fades in.
        float silent = SecondsUntilTrack(GS_PLAY, 12.0f, dt);
        EXPECT_GE(silent, wait - 0.001f);
        EXPECT_LE(silent, wait + dt + 0.001f);
        EXPECT_EQ(MusicStateNow(), MUSIC_FADING_IN);
        // Skips ahead, for up to 50 s, to the next fade-out so the next gap can be measured.
        for (int k = 0; k < 5000 && MusicStateNow() != MUSIC_FADING_OUT; k++) Step(GS_PLAY, dt);
    }
}

// Pause keeps the same track with its play time frozen. Resuming continues from there: 2 s of Run
// plus the one resuming frame. Death stops the track, clears the context and resets the wait to 0.
TEST_F(MusicTest, PauseHoldsTheTrackWhereItWasAndDeathStopsIt) {
    InitGameAudio();
    Run(GS_MENU, 1.0f);
    Run(GS_PLAY, 10.0f);
    int track = MusicCurrentTrack();
    ASSERT_GE(track, 0);

    Step(GS_PAUSE);
    float at = Audio().streamTimePlayed(track);
    Run(GS_PAUSE, 7.0f);
    EXPECT_EQ(MusicContextNow(), MCTX_PAUSED);
    EXPECT_TRUE(MusicStreamPaused());
    EXPECT_FLOAT_EQ(Audio().streamTimePlayed(track), at);

    Step(GS_PLAY);
    EXPECT_EQ(MusicContextNow(), MCTX_GAMEPLAY);
    EXPECT_EQ(MusicCurrentTrack(), track);
    Run(GS_PLAY, 2.0f);
    EXPECT_NEAR(Audio().streamTimePlayed(track), at + 2.0f + 1.0f / 60.0f, 0.02f);

    Step(GS_DEAD);
    EXPECT_EQ(MusicCurrentTrack(), -1);
    EXPECT_EQ(MusicContextNow(), MCTX_NONE);
    EXPECT_FALSE(Audio().streamPlaying(track));
    EXPECT_FLOAT_EQ(MusicWaitDuration(), 0.0f);
}

// With a one-track gameplay mask, the same track returns after its wait. With an empty mask, the
// pick gives -1 and nothing plays, while MusicWaitDuration reports 5 s.
TEST_F(MusicTest, AGameplayMaskOfOneTrackPlaysItAgainAndAnEmptyMaskPlaysNothing) {
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) SteppedSetStreamLength(i, 12.0f);
    music_gameplay_tracks = 1 << 2;
    InitGameAudio();
    Step(GS_PLAY);
    EXPECT_EQ(MusicCurrentTrack(), 2);
    // Up to 3000 frames of 1/60 s, about 50 s, until the 12 s track has faded out and stopped.
    for (int k = 0; k < 3000 && MusicCurrentTrack() >= 0; k++) Step(GS_PLAY);
    EXPECT_EQ(SecondsUntilTrack(GS_PLAY, 12.0f) > 0.0f, true);
    EXPECT_EQ(MusicCurrentTrack(), 2);

    Step(GS_DEAD);
    music_gameplay_tracks = 0;
    EXPECT_EQ(PickGameplayTrack(), -1);
    Run(GS_PLAY, 12.0f);
    EXPECT_EQ(MusicCurrentTrack(), -1);
    EXPECT_FLOAT_EQ(MusicWaitDuration(), 5.0f);
}

// The fixture owns only the free tracks, so track 6 plays only after music_owned[6] is set, within
// the next 5.1 s.
TEST_F(MusicTest, LockedTracksArePickedOnlyOnceOwned) {
    music_gameplay_tracks = 1 << 6;  // "Pixel Panic", sold for coins
    InitGameAudio();
    Run(GS_PLAY, 6.0f);
    EXPECT_EQ(MusicCurrentTrack(), -1);
    music_owned[6] = 1;
    Run(GS_PLAY, 5.1f);
    EXPECT_EQ(MusicCurrentTrack(), 6);
}

// With a 5 s track, 520 frames of 0.01 s run past its end. It stops by itself without ever
// entering MUSIC_FADING_OUT, and after a wait the same track plays again.
TEST_F(MusicTest, AGameplayTrackOfFiveSecondsOrLessNeverFadesOutAndIsFollowedAfterAWait) {
    SteppedSetStreamLength(1, 5.0f);
    music_gameplay_tracks = 1 << 1;
    InitGameAudio();
    const float dt = 0.01f;
    Step(GS_PLAY, dt);
    ASSERT_EQ(MusicCurrentTrack(), 1);
    bool fadedOut = false;
    for (int k = 0; k < 520; k++) {
        Step(GS_PLAY, dt);
        fadedOut = fadedOut || MusicStateNow() == MUSIC_FADING_OUT;
    }
    EXPECT_FALSE(fadedOut);
    EXPECT_EQ(MusicCurrentTrack(), -1);  // it ended by itself
    EXPECT_GE(MusicWaitDuration(), WAIT_MIN);
    EXPECT_GT(SecondsUntilTrack(GS_PLAY, 11.0f, dt), 0.0f);
    EXPECT_EQ(MusicCurrentTrack(), 1);
}

// The stream volume is master x music: 0.5 x 0.8 = 0.4. Mute sets both the device master volume
// and the stream volume to 0.
TEST_F(MusicTest, MuteSilencesTheTrackAndTheDevice) {
    music_menu_tracks = 1 << 0;
    InitGameAudio();
    Step(GS_MENU);
    vol_master = 0.5f;
    Step(GS_MENU);
    EXPECT_FLOAT_EQ(SteppedMasterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SteppedStreamVolume(0), 0.5f * 0.8f);
    audio_mute = true;
    Step(GS_MENU);
    EXPECT_FLOAT_EQ(SteppedMasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(SteppedStreamVolume(0), 0.0f);
}

TEST_F(MusicTest, TheCaptionNamesTheNewTrackAndFadesInAndOut) {
    music_menu_tracks = 1 << 4;
    InitGameAudio();
    EXPECT_FLOAT_EQ(GetNowPlayingAlpha(), 0.0f);
    Step(GS_MENU, 0.0f);
    ASSERT_NE(GetNowPlayingName(), nullptr);
    EXPECT_STREQ(GetNowPlayingName(), "Safe Haven");
    const struct {
        float elapsed, alpha;
    } CASES[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {2.0f, 1.0f}, {3.5f, 1.0f}, {3.75f, 0.5f}};
    float at = 0.0f;
    for (const auto& c : CASES) {
        Step(GS_MENU, c.elapsed - at);
        at = c.elapsed;
        EXPECT_NEAR(GetNowPlayingAlpha(), c.alpha, 1e-4f) << "at " << c.elapsed;
    }
    Step(GS_MENU, 0.3f);
    EXPECT_FLOAT_EQ(GetNowPlayingAlpha(), 0.0f);
    EXPECT_EQ(GetNowPlayingName(), nullptr);
}

// A preview replaces the menu track and loops at full volume with no fade. Seeking to 100 s and
// then running 30 s passes the 120 s length, and the same track is still playing.
TEST_F(MusicTest, ThePreviewTakesOverLoopsSeeksAndEndsWithThePage) {
    InitGameAudio();
    Run(GS_MENU, 2.0f);
    int menuTrack = MusicCurrentTrack();
    ASSERT_GE(menuTrack, 0);

    SetSoundtrackPreviewTrack(6);  // the page is not open: ignored
    EXPECT_EQ(GetSoundtrackPreviewTrack(), -1);
    SetSoundtrackShopOpen(true);
    SetSoundtrackPreviewTrack(6);  // a locked track can be previewed
    Step(GS_MENU);
    EXPECT_EQ(MusicContextNow(), MCTX_PREVIEW);
    EXPECT_EQ(MusicCurrentTrack(), 6);
    EXPECT_TRUE(Audio().streamLooping(6));
    EXPECT_FLOAT_EQ(SteppedStreamVolume(6), 0.8f);
    EXPECT_STREQ(GetNowPlayingName(), "Pixel Panic");

    Run(GS_MENU, 3.0f);
    EXPECT_NEAR(GetSoundtrackPreviewTimePlayed(6), 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(GetSoundtrackPreviewTimePlayed(5), 0.0f);  // not the preview
    SeekSoundtrackPreview(6, 100.0f);
    EXPECT_NEAR(GetSoundtrackPreviewTimePlayed(6), 100.0f, 0.01f);
    SeekSoundtrackPreview(5, 10.0f);  // not the preview: nothing
    Run(GS_MENU, 30.0f);              // past the end: it loops
    EXPECT_EQ(MusicCurrentTrack(), 6);

    // Another card's preview replaces it; then the page closes.
    SetSoundtrackPreviewTrack(2);
    Step(GS_MENU);
    EXPECT_EQ(MusicCurrentTrack(), 2);
    // Closing the page drops the preview at once, and the next frame returns to a default menu
    // track.
    SetSoundtrackShopOpen(false);
    EXPECT_EQ(GetSoundtrackPreviewTrack(), -1);
    Step(GS_MENU);
    EXPECT_EQ(MusicContextNow(), MCTX_MENU);
    EXPECT_TRUE((1 << MusicCurrentTrack()) & MUSIC_DEFAULT_MENU_TRACKS);

    // Leaving the menu ends a preview too.
    SetSoundtrackShopOpen(true);
    SetSoundtrackPreviewTrack(8);
    Step(GS_MENU);
    EXPECT_EQ(MusicCurrentTrack(), 8);
    // Changing to GS_PLAY ends the preview and starts gameplay music instead of track 8.
    Step(GS_PLAY);
    EXPECT_EQ(GetSoundtrackPreviewTrack(), -1);
    EXPECT_EQ(MusicContextNow(), MCTX_GAMEPLAY);
    EXPECT_NE(MusicCurrentTrack(), 8);
}

// A preview of a track that failed to load is refused: no preview is set and the menu track
// continues.
TEST_F(MusicTest, APreviewOfATrackThatDidNotLoadDoesNothing) {
    SteppedSetStreamLength(3, 0.0f);
    InitGameAudio();
    Run(GS_MENU, 1.0f);
    int menuTrack = MusicCurrentTrack();
    SetSoundtrackShopOpen(true);
    SetSoundtrackPreviewTrack(3);
    Step(GS_MENU);
    EXPECT_EQ(GetSoundtrackPreviewTrack(), -1);
    EXPECT_EQ(MusicCurrentTrack(), menuTrack);
    EXPECT_EQ(MusicContextNow(), MCTX_MENU);
}

// A platform that brings the tracks later, as the web build fetches them: the
// test says which have arrived, whether sound is allowed yet and which fetches
// fail, and notes which tracks the music asked for (the platform fetches each once).
struct LaterTracks {
    static bool arrived[MUSIC_TRACK_COUNT], refused[MUSIC_TRACK_COUNT];
    static bool asked[MUSIC_TRACK_COUNT];
    static bool allowed;

    // Matches a requested path by its ending, so any folder in front of a catalogue path still
    // maps to that track's index. Returns -1 when nothing matches.
    static int Track(const char* path) {
        std::string p = path;
        for (int i = 0; i < MUSIC_TRACK_COUNT; i++) {
            std::string want = MUSIC_PATHS[i];
            if (p.size() >= want.size() && p.compare(p.size() - want.size(), want.size(), want) == 0) return i;
        }
        return -1;
    }
    static bool Present(const char* path) { return Track(path) >= 0 && arrived[Track(path)]; }
    // Always true for this source.
    static bool ComeLater() { return true; }
    // Records each ask, then accepts the request unless the test marked the track as refused.
    static bool Request(const char* path) {
        int i = Track(path);
        if (i < 0) return false;
        asked[i] = true;
        return !refused[i];
    }
    static bool Allowed() { return allowed; }
    static int TotalAsks() {
        int n = 0;
        for (bool a : asked) n += a;
        return n;
    }
    // Clears every flag for a fresh test and returns the one static source built from these
    // functions.
    static const MusicTrackSource* Use() {
        for (int i = 0; i < MUSIC_TRACK_COUNT; i++) arrived[i] = refused[i] = asked[i] = false;
        allowed = false;
        static const MusicTrackSource source = {Present, ComeLater, Request, Allowed};
        return &source;
    }
};
// Out-of-class definitions of the static flag arrays.
bool LaterTracks::arrived[MUSIC_TRACK_COUNT], LaterTracks::refused[MUSIC_TRACK_COUNT];
bool LaterTracks::asked[MUSIC_TRACK_COUNT];
bool LaterTracks::allowed;

class LaterMusicTest : public MusicTest {
protected:
    // The source is installed before any test calls InitGameAudio, and every track is set to 20 s
    // so that rotations happen within the test's run times.
    void SetUp() override {
        MusicTest::SetUp();
        MusicUseTrackSource(LaterTracks::Use());
        for (int i = 0; i < MUSIC_TRACK_COUNT; i++) SteppedSetStreamLength(i, 20.0f);
    }
    void TearDown() override {
        MusicTest::TearDown();
        // The source is removed only after the base teardown has shut the audio down.
        MusicUseTrackSource(nullptr);
    }
};

// Nothing is fetched at start-up, nor before sound is allowed, nor for a length;
// then only the track about to play, one at a time, and it plays once arrived.
TEST_F(LaterMusicTest, ATrackIsAskedForOnlyWhenSoundIsAllowedAndItIsAboutToPlay) {
    // Tracks that have not arrived have no stream path and no length, and none is asked for until
    // allowed turns true.
    music_menu_tracks = MUSIC_DEFAULT_MENU_TRACKS;  // tracks 0 and 4
    InitGameAudio();
    EXPECT_TRUE(MusicDeviceReady());
    EXPECT_FALSE(Logged("failed to load")) << "a track on its way is not missing";
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) {
        EXPECT_STREQ(SteppedStreamPath(i), "") << i;
        EXPECT_FLOAT_EQ(GetMusicTrackLength(i), 0.0f) << i;
    }
    Run(GS_MENU, 3.0f);
    EXPECT_EQ(LaterTracks::TotalAsks(), 0) << "sound is not allowed yet";
    EXPECT_EQ(MusicCurrentTrack(), -1);

    LaterTracks::allowed = true;  // the first key press or tap
    Run(GS_MENU, 2.0f);
    ASSERT_EQ(LaterTracks::TotalAsks(), 1) << "one track, the one about to play";
    // Only one of the two menu tracks was asked for; whichever it is plays first.
    int first = LaterTracks::asked[0] ? 0 : 4;
    EXPECT_EQ(MusicCurrentTrack(), -1) << "still on its way";
    LaterTracks::arrived[first] = true;
    Step(GS_MENU);
    EXPECT_EQ(MusicCurrentTrack(), first);
    EXPECT_EQ(MusicStateNow(), MUSIC_FADING_IN);
    EXPECT_STREQ(GetNowPlayingName(), MUSIC_NAMES[first]);
    EXPECT_FLOAT_EQ(GetMusicTrackLength(first), 20.0f);

    // The other menu track is asked for when the first has played, and follows it once there.
    Run(GS_MENU, 18.0f);
    EXPECT_EQ(LaterTracks::TotalAsks(), 1);
    // The menu tracks are 0 and 4, so 4 - first gives the other one.
    int second = 4 - first;
    Run(GS_MENU, 3.0f);
    EXPECT_TRUE(LaterTracks::asked[second]);
    LaterTracks::arrived[second] = true;
    Step(GS_MENU);
    EXPECT_EQ(MusicCurrentTrack(), second);

    // Gameplay: one of its tracks is asked for when the run starts and plays soon after it arrives.
    Step(GS_PLAY);
    Run(GS_PLAY, 1.0f);
    int asked = -1;
    // The gameplay tracks checked are 1 to 3. Three asks in total means two for the menu and one
    // for gameplay.
    for (int i : {1, 2, 3})
        if (LaterTracks::asked[i]) asked = i;
    ASSERT_GE(asked, 0);
    EXPECT_EQ(LaterTracks::TotalAsks(), 3);
    LaterTracks::arrived[asked] = true;
    Run(GS_PLAY, 0.3f);
    EXPECT_EQ(MusicCurrentTrack(), asked);
}

// A fetch that fails is logged and the pick moves on; a preview is asked for
// when chosen and plays once it has arrived.
TEST_F(LaterMusicTest, ARefusedTrackIsNeverPickedAndAPreviewPlaysOnceArrived) {
    // Both menu tracks are refused. Each is asked for once, the failure is logged, nothing plays,
    // and picking from them gives -1.
    music_menu_tracks = 1 << 0 | 1 << 4;
    LaterTracks::refused[0] = LaterTracks::refused[4] = true;
    LaterTracks::allowed = true;
    InitGameAudio();
    Run(GS_MENU, 2.0f);
    EXPECT_TRUE(LaterTracks::asked[0]);
    EXPECT_TRUE(LaterTracks::asked[4]);
    EXPECT_TRUE(Logged("could not be fetched"));
    EXPECT_EQ(MusicCurrentTrack(), -1);
    EXPECT_EQ(PickTrackFromMask(1 << 0 | 1 << 4, false), -1);

    SetSoundtrackShopOpen(true);
    // A preview whose track is still on its way is taken and asked for at once, then starts in
    // preview context on the first frame after it arrives.
    SetSoundtrackPreviewTrack(6);
    EXPECT_EQ(GetSoundtrackPreviewTrack(), 6) << "taken while on its way";
    EXPECT_TRUE(LaterTracks::asked[6]);
    Run(GS_MENU, 1.0f);
    EXPECT_EQ(MusicCurrentTrack(), -1);
    LaterTracks::arrived[6] = true;
    Step(GS_MENU);
    EXPECT_EQ(MusicCurrentTrack(), 6);
    EXPECT_EQ(MusicContextNow(), MCTX_PREVIEW);
    EXPECT_TRUE(Audio().streamLooping(6));
    LaterTracks::refused[8] = true;
    SetSoundtrackPreviewTrack(8);  // refused at once: not taken
    EXPECT_EQ(GetSoundtrackPreviewTrack(), 6);
}

// Indices outside 0 to 8 read as "Unknown", included and free.
TEST_F(MusicTest, TheCatalogueAnswersOutsideItsRange) {
    const struct {
        int i;
        const char* name;
        int access, price;
        const char* label;
    } CASES[] = {
        {0, "Umbrafell", MUSIC_INCLUDED, 0, "INCLUDED"},
        {5, "Insert Coin", MUSIC_BOUGHT, 750, "BUY WITH COINS"},
        {6, "Pixel Panic", MUSIC_BOUGHT, 1250, "BUY WITH COINS"},
        {7, "Overachievers Overtune", MUSIC_GRANTED, 0, "OVERACHIEVER TIER 6"},
        {8, "Neon Pulse", MUSIC_BOUGHT, 1500, "BUY WITH COINS"},
        {-1, "Unknown", MUSIC_INCLUDED, 0, "INCLUDED"},
        {9, "Unknown", MUSIC_INCLUDED, 0, "INCLUDED"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.i);
        EXPECT_STREQ(GetMusicTrackName(c.i), c.name);
        EXPECT_EQ(GetMusicTrackAccess(c.i), c.access);
        EXPECT_EQ(GetMusicTrackPrice(c.i), c.price);
        EXPECT_STREQ(GetMusicTrackAccessLabel(c.i), c.label);
    }
    EXPECT_EQ(GetMusicTrackCount(), 9);
    // With the free tracks owned, 0x1F marks tracks 0 to 4. Granting track 7 adds bit 0x80, giving
    // 0x9F. A second grant of the same track returns false.
    EXPECT_EQ(GetUnlockedMusicMask(), 0x1F);
    EXPECT_FALSE(IsMusicTrackUnlocked(7));
    EXPECT_TRUE(GrantMusicTrack(7));   // the achievement's reward
    EXPECT_FALSE(GrantMusicTrack(7));  // only once
    EXPECT_TRUE(IsMusicTrackUnlocked(7));
    EXPECT_EQ(GetUnlockedMusicMask(), 0x9F);
    EXPECT_FALSE(IsMusicTrackUnlocked(9));
}

}  // namespace
