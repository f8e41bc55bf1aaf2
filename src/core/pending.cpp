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
void ShutdownMapAssets() {}
void RefreshSelectedCoinPile() {}
bool CollectSideRoomKeyAt(int, int) { return false; }
void ResetHiddenRoomAccess() {
    hiddenEntryX = -1;
    hiddenEntryStartY = -1;
}
void AddHiddenRoom() {}
bool OpenSideRoomGateAt(int, int) { return false; }
bool IsHiddenRoomTile(int, int) { return false; }
bool IsHiddenRoomEntryTile(int, int) { return false; }
void GenArtifactRoom() {}
void EnterArtifactRoom() {}
bool CanEnterArtifactVaultRoom() { return false; }
void EnterArtifactVaultRoom() {}
void ResetSeededArtifactSequence() {}
void RevealArtifactTreasure() {}  // stub: artifact rooms
void ShutdownArtifactAssets() {}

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
int ChallengeConsumeKey(int) { return -1; }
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
