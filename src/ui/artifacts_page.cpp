// The artifact collection: which artifacts count, their grid and the
// location tooltip.
#include "ui/artifacts_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/colours.h"
#include "core/raw_input.h"
#include "core/shapes.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "ui/page_kit.h"

// The grid has six columns (used for the row count and the cell position) and rows 144 pixels
// high.
static constexpr int COLS = 6;
static constexpr float ROW_H = 144.0f;

// ---- Collection (pure) -------------------------------------------------------------------

// Number of playable artifacts.
int CollectionPlayableCount() {
    int n = 0;
    for (int a = 0; a < ARTIFACT_COUNT; a++) n += ArtifactDesignPlayable(a);
    return n;
}

// Playable artifacts that are owned.
int CollectionOwnedCount() {
    int n = 0;
    // An owned artifact counts only if it is also playable, so the heading's owned number can
    // never exceed its playable number.
    for (int a = 0; a < ARTIFACT_COUNT; a++) n += ArtifactDesignPlayable(a) && artifactOwned[a];
    return n;
}

// The i-th playable artifact, -1 past the end.
int CollectionArtifactAt(int i) {
    // A negative index gives -1 at once. Otherwise i counts down once for each playable artifact.
    if (i < 0) return -1;
    for (int a = 0; a < ARTIFACT_COUNT; a++) {
        if (!ArtifactDesignPlayable(a)) continue;
        // The post-decrement compares before it decrements. With i = 2 and playable artifacts 0, 3
        // and 5, the calls return on artifact 5.
        if (i-- == 0) return a;
    }
    return -1;
}

// Rows of the grid, six a row.
int CollectionGridRows() { return (CollectionPlayableCount() + COLS - 1) / COLS; }

// Where an artifact can be found.
const char* ArtifactLocationLabel(int artifact) {
    // When both flags are set, the combined label is returned. An artifact found in neither room
    // gets an empty string.
    bool room = ArtifactAppearsInLocation(artifact, false), side = ArtifactAppearsInLocation(artifact, true);
    if (room && side) return "ARTIFACT ROOM + SIDE ROOM";
    if (side) return "SIDE ROOM";
    if (room) return "ARTIFACT ROOM";
    return "";
}

// Splits a name at its first blank into two lines.
void SplitArtifactName(const char* name, char* first, int firstSize, char* second, int secondSize) {
    // With a non-positive size, nothing is written, not even the terminators.
    if (firstSize <= 0 || secondSize <= 0) return;
    first[0] = second[0] = '\0';
    // A null name leaves both lines empty.
    if (!name) return;
    const char* blank = strchr(name, ' ');
    if (!blank) {
        snprintf(first, (size_t)firstSize, "%s", name);
        return;
    }
    // For "Iron Key Ring", n = 4, so first gets "Iron" and second gets "Key Ring". Only the first
    // blank splits the name, and snprintf cuts either part to its buffer.
    int n = (int)(blank - name);
    snprintf(first, (size_t)firstSize, "%.*s", n, name);
    snprintf(second, (size_t)secondSize, "%s", blank + 1);
}

// ---- Layout -------------------------------------------------------------------------------

// Cell i: six columns of (panel width - 64) / 6 from 32 pixels inside the frame, rows 144 high.
Rectangle CollectionCellRect(Rectangle panel, float gridTop, int i) {
    // The width is split into six after a 32-pixel margin on each side. With a panel width of
    // 1024, w = 160, and cell 7 sits at panel.x + 192, gridTop + 144.
    float w = (panel.width - 64.0f) / COLS;
    return {panel.x + 32.0f + (i % COLS) * w, gridTop + (i / COLS) * ROW_H, w, ROW_H};
}

// ---- Drawing ------------------------------------------------------------------------------

// One cell: the artifact's picture, its name on two lines and whether it was found.
static void DrawCollectionCell(Rectangle c, int artifact, bool hot, float t) {
    bool owned = artifactOwned[artifact];
    // The cell is inset 5 pixels on each side so neighbouring cells show a gap.
    Rectangle in = {c.x + 5.0f, c.y + 5.0f, c.width - 10.0f, c.height - 10.0f};
    DrawRectangleRounded(in, 0.12f, 8, hot ? Color{34, 28, 52, 250} : Color{20, 16, 32, 240});
    DrawRectangleRoundedLinesEx(in, 0.12f, 8, hot ? 2.0f : 1.0f,
                                owned ? Color{235, 150, 245, (unsigned char)(hot ? 255 : 150)} : Color{70, 62, 88, 255});
    Vector2 centre = {c.x + c.width / 2.0f, c.y + 46.0f};
    if (owned) {
        // Adding the artifact index to the phase keeps owned cells from pulsing in step.
        float glow = 0.5f + 0.5f * sinf(t * 2.0f + artifact);
        DrawCircleGradient(centre, 30.0f, {255, 120, 230, (unsigned char)(40 + 30 * glow)}, {0, 0, 0, 0});
    }
    DrawArtifactIcon(artifact, centre, 52.0f, owned);

    char first[40], second[40];
    SplitArtifactName(ARTIFACT_NAME[artifact], first, sizeof first, second, sizeof second);
    float fitW = c.width - 12.0f;
    int size = 14;
    // The size drops from 14 one step at a time. It stops at the first size where both lines fit
    // fitW, and it never goes below 10.
    for (int tries = 0; tries < 8 && size > 10; tries++) {
        if (MeasureText(first, size) <= fitW && MeasureText(second, size) <= fitW) break;
        size--;
    }
    Color name = owned ? Color{240, 232, 250, 255} : Color{120, 114, 136, 255};
    PageTextCentered(first, centre.x, c.y + 80.0f, size, name);
    PageTextCentered(second, centre.x, c.y + 80.0f + size + 2.0f, size, name);
    PageTextCentered(owned ? "Collected" : "Not found", centre.x, c.y + 118.0f, 11,
                     owned ? Color{130, 230, 150, 255} : Color{150, 120, 130, 255});
}

// The separator, the heading and the grid; returns the hovered artifact, -1 for none.
int DrawArtifactCollection(Rectangle panel, float top, Rectangle clip, float t) {
    // The separator is two gradients that meet at the middle, each fading out toward its outer
    // end.
    DrawRectangleGradientH((int)panel.x + 24, (int)top + 20, (int)(panel.width / 2) - 24, 2, {0, 0, 0, 0},
                           {235, 150, 245, 160});
    DrawRectangleGradientH((int)(panel.x + panel.width / 2), (int)top + 20, (int)(panel.width / 2) - 24, 2,
                           {235, 150, 245, 160}, {0, 0, 0, 0});
    char heading[48];
    snprintf(heading, sizeof heading, "ARTIFACTS  %d / %d", CollectionOwnedCount(), CollectionPlayableCount());
    PageTextCentered(heading, panel.x + panel.width / 2.0f, top + 40.0f, 22, {240, 190, 250, 255});

    float gridTop = top + 84.0f;
    Vector2 m = RawMousePos();
    bool mouseIn = PointInRect(m, clip);
    int hovered = -1;
    int n = CollectionPlayableCount();
    for (int i = 0; i < n; i++) {
        Rectangle c = CollectionCellRect(panel, gridTop, i);
        // Cells lying wholly above or below the clip are skipped. A partly visible cell is still
        // drawn.
        if (c.y + c.height < clip.y || c.y > clip.y + clip.height) continue;
        // The grid index is mapped to an artifact index, so hidden artifacts leave no gaps in the
        // grid.
        int artifact = CollectionArtifactAt(i);
        // The mouse must also be inside the clip, so a cell cut off by the clip does not catch
        // hover outside the visible area.
        bool hot = mouseIn && PointInRect(m, c);
        if (hot) hovered = artifact;
        DrawCollectionCell(c, artifact, hot, t);
    }
    return hovered;
}

// The location tooltip: the artifact's name and where it can be found, beside the mouse.
void DrawArtifactLocationTooltip(int artifact, Vector2 mouse, int width, int height) {
    // An index out of range draws nothing. This covers the -1 that DrawArtifactCollection returns
    // when nothing is hovered.
    if (artifact < 0 || artifact >= ARTIFACT_COUNT) return;
    const char* name = ARTIFACT_NAME[artifact];
    const char* where = ArtifactLocationLabel(artifact);
    // The box takes the wider of the two lines. The 24 added next gives the 12-pixel text inset on
    // both sides.
    float w = (float)(MeasureText(name, 15) > MeasureText(where, 12) ? MeasureText(name, 15) : MeasureText(where, 12));
    w += 24.0f;
    float h = 50.0f;
    float x = mouse.x + 16.0f, y = mouse.y + 14.0f;
    // The box flips to the other side of the mouse if it would cross the right or bottom edge
    // (with a 4-pixel margin). Then it is clamped to 4 pixels from the left and top edges.
    if (x + w > width - 4) x = mouse.x - 16.0f - w;
    if (y + h > height - 4) y = mouse.y - 14.0f - h;
    if (x < 4) x = 4;
    if (y < 4) y = 4;
    Rectangle box = {x, y, w, h};
    // The shadow is the same box shifted 3 pixels right and 4 pixels down, and drawn first.
    DrawRectangleRounded({x + 3, y + 4, w, h}, 0.25f, 6, {0, 0, 0, 140});
    DrawRectangleRounded(box, 0.25f, 6, {16, 12, 28, 248});
    DrawRectangleRoundedLinesEx(box, 0.25f, 6, 1.5f, {235, 150, 245, 230});
    DrawText(name, (int)x + 12, (int)y + 9, 15, {245, 235, 255, 255});
    DrawText(where, (int)x + 12, (int)y + 30, 12, {200, 170, 235, 255});
}
