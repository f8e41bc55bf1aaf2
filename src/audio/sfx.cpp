// Sound effects.
#include "audio/sfx.h"

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
void InitSfx() { PENDING_STUB(); }
void UpdateSfx(float) { PENDING_STUB(); }
void PlaySfx(int) { PENDING_STUB(); }
void ShutdownSfx() { PENDING_STUB(); }
