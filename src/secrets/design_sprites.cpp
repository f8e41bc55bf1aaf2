// The design pictures: lazily loaded, once per program run.
#include "secrets/design_library.h"
#include "secrets/locks.h"

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
void RefreshSelectedCoinPile() { PENDING_STUB(); }
void ShutdownMapAssets() { PENDING_STUB(); }
