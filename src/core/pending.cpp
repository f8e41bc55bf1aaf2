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
#include "secrets/locks.h"
#include "secrets/side_rooms.h"
#include "ui/debug_panel.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/pause.h"
#include "ui/tutorial.h"


// ---- Locks, keys, side rooms and artifact rooms -------------------------------------------
void ResetUniversalKeys() {}
void ResetLockedObjects() {}
void UpdateLockedObjects() {}
void ShutdownMapAssets() {}
void LoadLockAssignments() { assignmentsLoaded = true; }
void RefreshSelectedCoinPile() {}
int ChooseAssignedKey(unsigned) { return -1; }
bool PlaceGeneratedKey(int, int, int, int, int, int, int, int, bool, int) { return false; }
bool RegisterLockedObjectWithKeyMaskAt(int, int, int, unsigned, char) { return false; }
bool BeginLockedObjectOpeningAt(int, int) { return false; }
bool CollectUniversalKey(int) { return false; }
int UniversalKeyIdFromTile(char) { return -1; }
int UniversalKeyCount(int) { return 0; }
void CollectCoinPile() {}
void CollectArtifact() {}
void ShutdownArtifactAssets() {}
int artifactVaultArtifactId = -1, artifactLockDesignId = -1, artifactVaultKeyId = -1;  // stub: locks
uint32_t artifactLockKeyMask = 0;                                                     // stub: locks
bool artifactHasLockedReward = false, artifactFirstRoomKeyCollected = false;           // stub: locks
int ChooseArtifactForLocation(bool) { return -1; }                                     // stub: locks
int ChooseAssignedLock(int) { return -1; }                                             // stub: locks
bool SelectArtifactVaultContent(int) { return false; }                                 // stub: locks
bool ConsumeUniversalKey(int) { return false; }                                        // stub: locks
char UniversalKeyTileFromId(int id) { return id >= 0 && id <= 9 ? (char)('0' + id) : 0; }  // stub: locks
const LockedObject* FindLockedObjectAt(int, int) { return nullptr; }                   // stub: locks

// ---- Statistics and shop ----------------------------------------------------------------
void LoadShop() {}
Color GetSkinColor(int) { return pal_pl; }
void CheckAchievementSkinUnlocks() {}

// ---- Settings file ------------------------------------------------------------------------
void LoadSettings() {
    ResetKeybindsToDefault();
    ApplyColorblindMode();
}
void SaveSettings() {}
void LoadDebugRoomSettings() {}

// ---- Run kinds, seeds and the challenge menu ---------------------------------------------
void ChallengeLoadData() {}
int ChallengeTakeRunStart(unsigned*) { return 0; }
void ChallengeClearRunMode() {}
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
float GetNowPlayingAlpha() { return 0.0f; }
const char* GetNowPlayingName() { return ""; }
void SetSoundtrackShopOpen(bool) {}
void InitSfx() {}
void UpdateSfx(float) {}
void PlaySfx(int) {}
void ShutdownSfx() {}

// ---- Console viewer ------------------------------------------------------------------------------
bool GameConsoleRunViewerIfRequested(int argc, char** argv) {
    (void)argv;
    return argc >= 2 && argv[1] && TextIsEqual(argv[1], "--console-viewer");
}
bool GameConsoleSetEnabled(bool on) { return !on; }
bool GameConsoleUpdate() { return false; }
void StopViewer() {}
