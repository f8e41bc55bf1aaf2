// The settings file and the developer room-chances file.
#include "input/settings_file.h"

#include "core/palette.h"
#include "core/pending.h"
#include "core/settings.h"
#include "input/actions.h"

// Puts every setting and the binding table back to the defaults.
void ResetSettingsToDefaults() {
    ResetSettingValues();
    ResetKeybindsToDefault();
}

// ---- Not built yet ----------------------------------------------------------------------
// Until the file is read, the defaults stay and the palette is applied.
void LoadSettings() {
    PENDING_STUB();
    ResetKeybindsToDefault();
    ApplyColorblindMode();
}
void SaveSettings() { PENDING_STUB(); }
void LoadDebugRoomSettings() { PENDING_STUB(); }
void SaveDebugRoomSettings() { PENDING_STUB(); }
// Until the file is written, the chance is only clamped and stored.
void SetDebugRoomChance(bool portal, int percent) {
    PENDING_STUB();
    if (portal)
        debugPortalChance = DebugChanceClamp(percent);
    else
        debugSecretChance = DebugChanceClamp(percent);
}
int DebugChanceClamp(int percent) {
    PENDING_STUB();
    return percent <= 0 ? 1 : (percent > 100 ? 100 : percent);
}
