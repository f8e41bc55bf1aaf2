// The artifact collection below the statistics: a grid of the playable
// artifacts with their pictures, names and whether they were found, and the
// tooltip that tells where an artifact can be found.
#pragma once

#include <raylib.h>

// ---- Collection (pure) -------------------------------------------------------------------
// Number of playable artifacts, and how many of them are owned.
int CollectionPlayableCount();
int CollectionOwnedCount();
// The i-th playable artifact (0-based), -1 past the end.
int CollectionArtifactAt(int i);
// Rows of the grid for the playable artifacts, six a row.
int CollectionGridRows();
// Where an artifact can be found: "ARTIFACT ROOM", "SIDE ROOM" or "ARTIFACT ROOM + SIDE ROOM".
const char* ArtifactLocationLabel(int artifact);
// Splits a name at its first blank into two lines (the second empty when there is none).
void SplitArtifactName(const char* name, char* first, int firstSize, char* second, int secondSize);

// ---- Layout -------------------------------------------------------------------------------
// Cell i of the grid whose first row starts at gridTop, inside a page frame.
Rectangle CollectionCellRect(Rectangle panel, float gridTop, int i);

// ---- Drawing ------------------------------------------------------------------------------
// The separator, the "ARTIFACTS  owned / playable" heading and the grid, from
// `top` down; returns the playable artifact under the mouse (inside `clip`), -1 for none.
int DrawArtifactCollection(Rectangle panel, float top, Rectangle clip, float t);
// The location tooltip of an artifact beside the mouse, kept on the screen.
void DrawArtifactLocationTooltip(int artifact, Vector2 mouse, int width, int height);
