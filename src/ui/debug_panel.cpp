// The developer strip and the room-chance panel shown during play.
#include "ui/debug_panel.h"

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
bool UpdateDebugRoomPanel() {
    PENDING_STUB();
    return false;
}
void DrawDebugRoomPanel() { PENDING_STUB(); }
