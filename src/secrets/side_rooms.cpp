// Side-room storage.
#include "secrets/side_rooms.h"

int hiddenTop = -1, hiddenLeft = -1, hiddenMainWidth = -1, hiddenWidth = 0, hiddenHeight = 0;
int hiddenEntryX = -1, hiddenEntryStartY = -1;

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
void ResetHiddenRoomAccess() {
    PENDING_STUB();
    hiddenEntryX = -1;
    hiddenEntryStartY = -1;
}
void AddHiddenRoom() { PENDING_STUB(); }
bool CollectSideRoomKeyAt(int, int) {
    PENDING_STUB();
    return false;
}
bool OpenSideRoomGateAt(int, int) {
    PENDING_STUB();
    return false;
}
bool IsHiddenRoomTile(int, int) {
    PENDING_STUB();
    return false;
}
bool IsHiddenRoomEntryTile(int, int) {
    PENDING_STUB();
    return false;
}
