// Empty bodies of the functions whose modules are not written yet. Each keeps
// its final signature; when its module is built, its block moves there.
#include <raylib.h>

#include "actors/boss.h"
#include "actors/enemies.h"
#include "actors/items.h"
#include "actors/player.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "challenges/challenges.h"
#include "diag/console.h"
#include "floors/floor_draw.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "input/actions.h"
#include "input/raw_input.h"
#include "input/settings.h"
#include "core/world.h"
#include "progress/achievements.h"
#include "progress/shop.h"
#include "progress/skins.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "secrets/side_rooms.h"
#include "ui/debug_panel.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/pause.h"
#include "ui/tutorial.h"


// ---- Locks, keys, side rooms and artifact rooms -------------------------------------------
void ResetUniversalKeys() {}
// These bodies do nothing, and each answer means nothing happened: no lock updates, no key chosen
// or placed, no object registered or opened.
void ResetLockedObjects() {}
void UpdateLockedObjects() {}
// Nothing is read, but the flag is set, so assignmentsLoaded reads true after this call as if
// loading had finished.
void LoadLockAssignments() { assignmentsLoaded = true; }
// -1 for every key mask: no key is assigned.
int ChooseAssignedKey(unsigned) { return -1; }
bool PlaceGeneratedKey(int, int, int, int, int, int, int, int, bool, int) { return false; }
bool RegisterLockedObjectWithKeyMaskAt(int, int, int, unsigned, char) { return false; }
bool BeginLockedObjectOpeningAt(int, int) { return false; }
bool CollectSideRoomKeyAt(int, int) { return false; }
// Pick-ups always fail and UniversalKeyCount gives 0 for every kind, so no universal key is ever
// held.
bool CollectUniversalKey(int) { return false; }
// -1 for every tile character, so no tile is read as a universal key.
int UniversalKeyIdFromTile(char) { return -1; }
int UniversalKeyCount(int) { return 0; }
void CollectCoinPile() {}
void CollectArtifact() {}
// Both hidden-entry coordinates go to -1; apart from assignmentsLoaded above, this is the only
// state the block sets.
void ResetHiddenRoomAccess() {
    hiddenEntryX = -1;
    hiddenEntryStartY = -1;
}
void AddHiddenRoom() {}
bool OpenSideRoomGateAt(int, int) { return false; }
// No tile is ever a hidden room or its entry.
bool IsHiddenRoomTile(int, int) { return false; }
bool IsHiddenRoomEntryTile(int, int) { return false; }
void GenArtifactRoom() {}
void EnterArtifactRoom() {}
// The vault is never open to enter.
bool CanEnterArtifactVaultRoom() { return false; }
void EnterArtifactVaultRoom() {}
void ResetSeededArtifactSequence() {}

// ---- Design library tables and the lock table ----------------------------------------------
// stub: design library
const char* const ARTIFACT_NAME[ARTIFACT_COUNT] = {
    "Ember Crown",  "Moon Compass",  "Void Prism",    "Sun Scarab",  "Ancient Hourglass", "Storm Core",
    "Blood Chalice", "Frost Lotus",  "Serpent Reliquary", "Astral Orrery", "Bone Lantern", "Abyss Anchor",
    "Phoenix Quill", "Echo Mask",    "Gilded Eye",    "Thorn Heart", "Eclipse Halo",      "Tide Pearl"};
// stub: design library
const char* const lockedNames[LOCKED_DESIGN_COUNT] = {
    "Brassbound Chest", "Chain Vault",     "Rune Reliquary",       "Iron Idol",
    "Cursed Coffer",    "Frostbite Reliquary", "Clockwork Heart",  "Abyssal Treasure Pod",
    "Dragonbone Casket", "Mimic Seed",     "Astral Star Cache",    "Obsidian Sun Box",
    "Verdant Thorn Pod", "Portal Keystone", "Eclipse Iris Seal",   "Rift Chain Anchor"};
// stub: design library
const Color lockedObjectAccent[LOCKED_DESIGN_COUNT] = {
    {249, 214, 129, 255}, {196, 208, 230, 255}, {104, 210, 237, 255}, {251, 116, 73, 255},
    {244, 128, 167, 255}, {132, 239, 248, 255}, {255, 211, 103, 255}, {118, 237, 205, 255},
    {255, 91, 77, 255},   {188, 231, 100, 255}, {220, 174, 255, 255}, {255, 115, 62, 255},
    {250, 130, 195, 255}, {131, 239, 214, 255}, {229, 164, 249, 255}, {248, 174, 130, 255}};
// stub: design library
const char* const keyNames[UNIVERSAL_KEY_COUNT] = {
    "Jadeeye",   "Starforge",  "Rift Thorn",     "Bone Reliquary", "Sunbreaker",
    "Moonveil",  "Verdant Coil", "Frostglass",   "Clockheart",     "Abyssal Trident",
    "Dragonfang", "Storm Compass", "Mourning Bell", "Warden's Oath", "Magma Crown"};
// stub: design library
bool ArtifactDesignPlayable(int artifact) { return artifact >= 0 && artifact <= 4; }
// stub: locks
LockedObject lockedObjects[MAX_LOCKED_OBJECTS];
// stub: locks
int lockedObjectCount = 0;
// stub: locks
const LockedObject* FindLockedObjectAt(int x, int y) {
    // Only the first lockedObjectCount entries are searched, never past MAX_LOCKED_OBJECTS even
    // when the count is larger; the first match wins, so two objects on one tile return the lower
    // index, and a count of 0 or less gives nullptr.
    for (int i = 0; i < lockedObjectCount && i < MAX_LOCKED_OBJECTS; i++) {
        if (lockedObjects[i].x == x && lockedObjects[i].y == y) return &lockedObjects[i];
    }
    return nullptr;
}

// ---- Statistics and shop ----------------------------------------------------------------
void LoadShop() {}
// Every skin id draws in pal_pl, the player colour of the current palette, so it follows the
// colour-blind mode.
Color GetSkinColor(int) { return pal_pl; }
void CheckAchievementSkinUnlocks() {}

// ---- Settings file ------------------------------------------------------------------------
void LoadSettings() {
    // No file is read: keybinds go back to their defaults and the palette is rebuilt from
    // colorblind_mode as it stands, clamped to 0..3.
    ResetKeybindsToDefault();
    ApplyColorblindMode();
}
void SaveSettings() {}
void LoadDebugRoomSettings() {}

// ---- Run kinds, seeds and the challenge menu ---------------------------------------------
void ChallengeLoadData() {}
// Returns 0 and leaves the seed untouched, so the pointer's target keeps whatever the caller put
// there.
int ChallengeTakeRunStart(unsigned*) { return 0; }
void ChallengeClearRunMode() {}
// Mode 0 and no active run; the elapsed time below stays 0.
int ChallengeRunMode() { return 0; }
bool ChallengeRunActive() { return false; }
void ChallengeTickRun(float) {}
void ChallengeRestartRun() {}
void ChallengeRecordCompletion() {}
void ChallengeSaveSeedRunProgress() {}
void ChallengeDrawRunOverlay() {}
float ChallengeElapsed() { return 0.0f; }
bool ChallengeHasKey() { return false; }
void ChallengeCollectKey(int) {}
// The floor buffer, both int outputs and the other arguments are left as passed.
void ChallengeGenerateNormalFloor(char*, int*, int*, unsigned, int) {}
bool ChallengeRouteSafe(int, int) { return false; }
bool ChallengeEditingSeed() { return false; }
void ChallengeHandleMenuConfirm() {}

// ---- HUD, home menu, pause menu, tutorial, debug panel -------------------------------------
void TutorialBookReset() {}
bool UpdateDebugRoomPanel() { return false; }
void DrawDebugRoomPanel() {}

// ---- Audio ------------------------------------------------------------------------------------
void InitGameAudio() {}
void UpdateGameAudio(int, float) {}
void ShutdownGameAudio() {}
void RequestGameplayMusicStartDelay() {}
// An alpha of 0 and an empty name: anything drawn from them is fully transparent and has no text.
float GetNowPlayingAlpha() { return 0.0f; }
const char* GetNowPlayingName() { return ""; }
void SetSoundtrackShopOpen(bool) {}
void InitSfx() {}
void UpdateSfx(float) {}
// Every sound id is ignored; init, update and shutdown do nothing either.
void PlaySfx(int) {}
void ShutdownSfx() {}

// ---- Console viewer ------------------------------------------------------------------------------
bool GameConsoleRunViewerIfRequested(int argc, char** argv) {
    (void)argv;
    // Only an argv[1] equal to "--console-viewer" counts; an argc under 2 returns false before
    // argv[1] is read, and a null argv[1] is checked before raylib's TextIsEqual compares it. No
    // viewer runs here; true only reports the flag.
    return argc >= 2 && argv[1] && TextIsEqual(argv[1], "--console-viewer");
}
// Returns !on and changes nothing: asking for the console gives false, turning it off gives true.
bool GameConsoleSetEnabled(bool on) { return !on; }
bool GameConsoleUpdate() { return false; }
void StopViewer() {}
