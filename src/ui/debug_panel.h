// The developer controls of this debug build during play: the strip that names
// the floor's scenario and the room chances, and the modal panel that tunes the
// chances of side rooms and artifact portals (saved at once to their file).
#pragma once

#include <raylib.h>

extern bool debugRoomPanelOpen;   // the chances panel is open
extern int debugChanceSelection;  // selected row: 0 side-room chance, 1 artifact-portal chance

constexpr int DEBUG_CHANCE_ROWS = 2;

// ---- Panel ------------------------------------------------------------------------------
// First thing of every play frame: F8 toggles the panel; while it is open it takes
// the frame (true), so no other play input or update runs.
bool UpdateDebugRoomPanel();
// The strip on every play frame, and the panel over it while open.
void DrawDebugRoomPanel();
// The panel's rectangle for the current screen.
Rectangle DebugRoomPanelBounds();
// The minus or plus button of a row.
Rectangle DebugChanceButton(int row, bool plus);

// ---- Strip --------------------------------------------------------------------------------
// Label of a scenario index ("Normal" .. "Guaranteed Artifact Portal"); indices outside 0..8 read as 0.
const char* DebugScenarioLabel(int scenario);
// The scenario the strip names: debugMapScenario when set, else roomKind; outside 0..8 it is 0.
int DebugStripScenario();
// The strip's second line: "<label>  |  Secret: n%  Portal: n%".
void DebugStripLine(char* dst, int len);

// Puts the panel state back to start-up values (tests).
void ResetDebugRoomPanel();
