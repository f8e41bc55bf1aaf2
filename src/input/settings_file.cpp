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
