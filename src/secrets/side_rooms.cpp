// Side-room storage.
#include "secrets/side_rooms.h"

int hiddenTop = -1, hiddenLeft = -1, hiddenMainWidth = -1, hiddenWidth = 0, hiddenHeight = 0;
int hiddenEntryX = -1, hiddenEntryStartY = -1;
