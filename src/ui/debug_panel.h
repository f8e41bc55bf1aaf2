// The developer strip and room-chance panel shown during play.
#pragma once

bool UpdateDebugRoomPanel();
void DrawDebugRoomPanel();
