// The fast way to draw the world. Only the tiles in view are drawn. A tile
// whose picture never changes (walls, floor, spikes, plates, trapdoors, gates)
// or changes in a few whole-number steps (coins, arrow lanes, open trapdoors)
// is copied from a small atlas of tile pictures; the others are drawn shape by
// shape as before. On a dark floor a tile with nothing drawn over it gets its
// darkness with its picture (there are a dozen darkness steps), so overlay
// squares are only drawn where something moves.
//
// The copies are exact. Every tile of the floor lies the same fraction of a
// pixel away from the pixel grid (the camera's translation), so the atlas
// draws each picture once at that fraction, with the shape calls of the tile
// itself, and each copy lands on exactly the pixels the tile's own background
// square covers, one atlas texel per screen pixel. The atlas is drawn again
// whenever that fraction, the zoom or the palette changes: while the camera
// glides, every frame, for the twenty or so pictures in view.
#include <raylib.h>
#include <rlgl.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/clock.h"
#include "core/shapes.h"
#include "core/tiles.h"
#include "core/world.h"
#include "diag/platform.h"
#include "floors/floor_draw.h"

// ---- Sizes -------------------------------------------------------------------------------

static constexpr int ATLAS_SIZE = 1024;        // square atlas texture, pixels
static constexpr int CELL_GUARD = 4;           // free pixels between two pictures
static constexpr int MAX_TILE_PIXELS = 124;    // tiles larger on screen are drawn directly
static constexpr int MIN_TILE_PIXELS = 8;      // and so are tiles smaller than this
static constexpr int CELL_TABLE = 2048;        // picture keys remembered (a power of two)
static constexpr int CELL_PROBES = 64;         // try limit of a key search
static constexpr int VIEW_MARGIN = 1;          // tiles drawn beyond the view's edge
static constexpr int PLAYER_REACH = 2;         // tiles around the player its drawing may touch
static constexpr int ENEMY_REACH = 1;          // tiles around an enemy its drawing may touch
static constexpr int MAP_CELLS = MAP_W * MAP_H;
static constexpr int MAX_READ_W = 7680, MAX_READ_ROWS = 2;  // read back two slot rows at a time at most
static constexpr int READ_BUFFER_BYTES = MAX_READ_W * MAX_READ_ROWS * (MAX_TILE_PIXELS + CELL_GUARD) * 4;
static_assert((CELL_TABLE & (CELL_TABLE - 1)) == 0, "the key table size is a power of two");

// How a tile in view is drawn.
enum TileRoute : unsigned char {
    ROUTE_NONE = 0,    // void: the background colour
    ROUTE_ATLAS = 1,   // copied from the atlas
    ROUTE_DIRECT = 2,  // drawn shape by shape
};
// Marks of a tile in view.
enum TileMark : unsigned char {
    MARK_VICTIM = 1,    // a copied tile that an earlier direct tile's glow spills onto
    MARK_TOUCHED = 2,   // something is drawn over it after the floor (dark floors)
    MARK_DARKENED = 4,  // its atlas picture carries its darkness overlay
    MARK_PLAIN = 8,     // plain floor drawn flat: the frame's clear and its seams
};

// Bits of a picture key: the tile character, its ladder-marker ring, the
// darkness alpha it carries, and up to 24 bits of whole numbers the picture
// depends on.
static uint64_t KeyBase(char c, int ring) { return ((uint64_t)(unsigned char)c << 40) | ((uint64_t)ring << 32); }
static uint64_t KeyDarkness(int alpha) { return (uint64_t)(alpha & 0xff) << 24; }


// ---- State -------------------------------------------------------------------------------

static Texture2D atlas = {};
static unsigned char* readBuffer = nullptr;  // one batch of pictures read back
static unsigned char* cellBuffer = nullptr;  // one picture
static bool atlasReady = false;
static bool atlasFailed = false;

// What every picture in the atlas was drawn for.
struct AtlasGeneration {
    float zoom;
    float fx, fy;       // fraction of a pixel of the tile grid on screen
    uint32_t palette;   // hash of the palette colours
};
static AtlasGeneration generation = {};
static bool generationValid = false;
static int tilePixels = TILE;   // a tile's size on screen
static int cellPitch = TILE + CELL_GUARD;
static int cellsPerRow = 1;
static int cellCount = 0;
static int nextCell = 0;

struct CellEntry {
    uint64_t key;
    short cell;
    bool used;
};
static CellEntry cellTable[CELL_TABLE];

// The prepared frame.
static bool prepared = false;
static bool plainFloorFlat = PlatformPrefersClearedFloor();  // plain floor from the frame's clear (false: from the atlas)
static bool preparedDark = false;  // prepared with the darkness of a dark floor
static Matrix preparedMatrix = {};
static float preparedT = 0.0f;
static int preparedW = 0, preparedH = 0;
static int viewX0 = 0, viewY0 = 0, viewX1 = -1, viewY1 = -1;  // tiles in view, inclusive
static Rectangle preparedView = {};                            // the world the camera shows
static unsigned char route[MAP_CELLS];
static unsigned char marks[MAP_CELLS];
static unsigned char darkness[MAP_CELLS];
static uint64_t keyOf[MAP_CELLS];
static short cellOf[MAP_CELLS];
static WorldDrawStats stats = {};

// One picture to draw into the atlas this frame, with the tile it is drawn from.
struct PendingCell {
    short cell;
    short x, y;
    unsigned char darkness;  // alpha of the darkness overlay the picture carries
};
static PendingCell pending[MAP_CELLS];


// ---- Pictures ----------------------------------------------------------------------------

// Tiles whose picture is the same every frame.
static bool StillTile(char c) {
    switch (c) {
        case TILE_WALL:
        case TILE_FLOOR:
        case TILE_SPIKES:
        case TILE_PLATE:
        case TILE_TRAPDOOR:
        case TILE_GATE:
        case TILE_CHALLENGE_GATE: return true;
        default: return false;
    }
}

// The key of the picture of tile (x, y) at time t; false when the tile is
// drawn directly (its picture depends on more than a few whole numbers).
static bool PictureKey(int x, int y, char c, float t, uint64_t* key) {
    uint64_t k = KeyBase(c, LadderMarkerRing(x, y));
    if (StillTile(c)) {
        *key = k;
        return true;
    }
    switch (c) {
        case TILE_COIN:
            *key = k | ((uint64_t)coinRush << 8) | (uint64_t)(CoinRadius(t, x, y, coinRush) & 0xff);
            return true;
        case TILE_HOLE: *key = k | (uint64_t)(HoleGlowAlpha(x, t) & 0xff); return true;
        case TILE_LANE: {
            LaneLook l = LaneLookAt(x, y, t);
            if (l.spill) return false;
            *key = k | ((uint64_t)l.window << 17) | ((uint64_t)l.bright << 16) |
                   ((uint64_t)(l.fillAlpha & 0xff) << 8) | (uint64_t)(l.textAlpha & 0xff);
            return true;
        }
        default: return false;
    }
}

// Direct tiles whose glow reaches past their own square onto the neighbours.
static bool SpillsOver(char c) {
    switch (c) {
        case TILE_LANE:
        case TILE_LAVA:
        case TILE_LAUNCHER: return false;
        default: return true;
    }
}

// A hash of every palette colour, so a palette change redraws the atlas.
static uint32_t PaletteHash() {
    const Color* cols[] = {&pal_b, &pal_f, &pal_w, &pal_wh, &pal_wd, &pal_trap, &pal_tres,
                           &pal_pl, &pal_pd, &pal_coin, &pal_port, &pal_ene, &pal_shd, &pal_wlk,
                           &pal_swd, &pal_boss, &pal_plate, &pal_cann, &pal_fire};
    uint32_t h = 2166136261u;
    for (const Color* c : cols) {
        const unsigned char b[4] = {c->r, c->g, c->b, c->a};
        for (unsigned char v : b) h = (h ^ v) * 16777619u;
    }
    return h;
}

// ---- Atlas -------------------------------------------------------------------------------

// Loads the atlas texture once; false when the render texture cannot be made.
static bool EnsureAtlas() {
    if (atlasReady) return true;
    if (atlasFailed) return false;
    Image blank = GenImageColor(ATLAS_SIZE, ATLAS_SIZE, BLANK);
    atlas = LoadTextureFromImage(blank);
    UnloadImage(blank);
    readBuffer = (unsigned char*)MemAlloc(READ_BUFFER_BYTES);
    cellBuffer = (unsigned char*)MemAlloc((MAX_TILE_PIXELS + CELL_GUARD) * (MAX_TILE_PIXELS + CELL_GUARD) * 4);
    if (!IsTextureValid(atlas) || !readBuffer || !cellBuffer) {
        atlasFailed = true;
        TraceLog(LOG_WARNING, "DRAW: no tile atlas, the world is drawn directly");
        return false;
    }
    SetTextureFilter(atlas, TEXTURE_FILTER_POINT);
    atlasReady = true;
    return true;
}

// Forgets every picture (they are drawn again on demand).
static void ForgetPictures() {
    memset(cellTable, 0, sizeof cellTable);
    nextCell = 0;
}

// Top-left pixel of an atlas cell.
static int CellX(int cell) { return (cell % cellsPerRow) * cellPitch; }
static int CellY(int cell) { return (cell / cellsPerRow) * cellPitch; }

// The cell holding a picture key, claiming a fresh one (to be drawn) when the
// key is new; -1 when the atlas or the key table is full.
static int CellFor(uint64_t key, bool* fresh) {
    *fresh = false;
    uint32_t h = (uint32_t)((key * 0x9E3779B97F4A7C15ull) >> 40) & (CELL_TABLE - 1);
    for (int probe = 0; probe < CELL_PROBES; probe++) {
        CellEntry& e = cellTable[(h + probe) & (CELL_TABLE - 1)];
        if (e.used && e.key == key) return e.cell;
        if (e.used) continue;
        if (nextCell >= cellCount) return -1;
        e.used = true;
        e.key = key;
        e.cell = (short)nextCell++;
        *fresh = true;
        return e.cell;
    }
    return -1;
}

// Draws the pending pictures and stores them in their cells. They are drawn
// on the window itself, before the frame begins (the frame's clear covers
// them), in a grid from its top-left corner, each tile with its own shape
// calls at the frame's fraction of a pixel, then read back and stored in the
// atlas texture. Drawn in the same framebuffer as the frame, through a
// camera like the frame's, a picture meets the rasterization rules the tile
// itself meets (a texture's rules for lines and for edges through pixel
// centres differ from a window's). Cells keep the framebuffer's row order
// (bottom up).
// False, with nothing drawn, when the window is too small to hold a picture.
static bool DrawPendingCells(int n, float t, int screenW, int screenH) {
    if (n <= 0) return true;
    int cols = screenW / cellPitch, rows = screenH / cellPitch;
    if (cols * cellPitch > MAX_READ_W) cols = MAX_READ_W / cellPitch;
    if (rows > MAX_READ_ROWS) rows = MAX_READ_ROWS;
    int perBatch = cols * rows;
    if (perBatch <= 0) return false;
    rlDrawRenderBatchActive();
    for (int first = 0; first < n; first += perBatch) {
        int count = n - first < perBatch ? n - first : perBatch;
        for (int k = 0; k < count; k++) {
            const PendingCell& p = pending[first + k];
            float wx = (float)(p.x * TILE), wy = (float)(p.y * TILE);
            float sx = (float)((k % cols) * cellPitch + CELL_GUARD / 2), sy = (float)((k / cols) * cellPitch + CELL_GUARD / 2);
            BeginMode2D(Camera2D{{sx + generation.fx, sy + generation.fy}, {wx, wy}, 0.0f, generation.zoom});
            DrawTile(p.x, p.y, t);
            if (p.darkness > 0) DrawRectangle((int)wx, (int)wy, TILE, TILE, {0, 0, 0, p.darkness});
        }
        EndMode2D();
        int usedRows = (count + cols - 1) / cols;
        int readW = cols * cellPitch, readH = usedRows * cellPitch;
        ReadBackBufferRect(0, screenH - readH, readW, readH, readBuffer);
        for (int k = 0; k < count; k++) {
            int col = k % cols, row = k / cols;
            // Framebuffer rows run bottom up: slot row `row` from the top ends readH - row * pitch rows up.
            int baseRow = readH - (row + 1) * cellPitch;
            for (int r = 0; r < cellPitch; r++)
                memcpy(&cellBuffer[r * cellPitch * 4], &readBuffer[((baseRow + r) * readW + col * cellPitch) * 4],
                       (size_t)cellPitch * 4);
            int cell = pending[first + k].cell;
            UpdateTextureRec(atlas, {(float)CellX(cell), (float)CellY(cell), (float)cellPitch, (float)cellPitch},
                             cellBuffer);
        }
    }
    return true;
}

// One copy of an atlas picture onto tile (x, y): a quad over exactly the
// tile's square, its corners in the order raylib gives a rectangle's, mapped
// so that each screen pixel's centre meets an atlas texel's centre.
static void EmitCopy(int x, int y, int cell) {
    float wx = (float)(x * TILE), wy = (float)(y * TILE);
    float sx = CellX(cell) + CELL_GUARD / 2 + generation.fx;
    float sy = CellY(cell) + CELL_GUARD / 2 + generation.fy;
    float u0 = sx / ATLAS_SIZE, u1 = (sx + tilePixels) / ATLAS_SIZE;
    float v0 = (2.0f * CellY(cell) + cellPitch - sy) / ATLAS_SIZE;
    float v1 = (2.0f * CellY(cell) + cellPitch - sy - tilePixels) / ATLAS_SIZE;
    rlTexCoord2f(u0, v0);
    rlVertex2f(wx, wy);
    rlTexCoord2f(u0, v1);
    rlVertex2f(wx, wy + TILE);
    rlTexCoord2f(u1, v1);
    rlVertex2f(wx + TILE, wy + TILE);
    rlTexCoord2f(u1, v0);
    rlVertex2f(wx + TILE, wy);
}

// Starts a run of copies (ended by EndCopies).
static void BeginCopies() {
    rlSetTexture(atlas.id);
    rlBegin(RL_QUADS);
    rlColor4ub(255, 255, 255, 255);
    rlNormal3f(0.0f, 0.0f, 1.0f);
}

// Ends a run of copies.
static void EndCopies() {
    rlEnd();
    rlSetTexture(0);
}

// ---- Preparing a frame -------------------------------------------------------------------

// Index of tile (x, y) in the per-tile tables.
static int At(int x, int y) { return y * MAP_W + x; }

// Marks the tiles in view from (x0, y0) to (x1, y1) as touched.
static void Touch(int x0, int y0, int x1, int y1) {
    if (x0 < viewX0) x0 = viewX0;
    if (y0 < viewY0) y0 = viewY0;
    if (x1 > viewX1) x1 = viewX1;
    if (y1 > viewY1) y1 = viewY1;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) marks[At(x, y)] |= MARK_TOUCHED;
}

// Floor division of world pixels into a tile index.
static int TileAt(float pixel) { return (int)std::floor(pixel / TILE); }

// On a dark floor: every tile something is drawn on after the floor (direct
// tiles and their glows, enemies, the player, particles) keeps its overlay
// square; the others take their darkness with their picture.
static void MarkTouchedTiles() {
    for (int y = viewY0; y <= viewY1; y++)
        for (int x = viewX0; x <= viewX1; x++)
            if (route[At(x, y)] == ROUTE_DIRECT) Touch(x - 1, y - 1, x + 1, y + 1);
    if (eneon) {
        for (int i = 0; i < MAX_ENES; i++) {
            if (!enes[i].alive) continue;
            int ex = (int)(enes[i].x + 0.5f), ey = (int)(enes[i].y + 0.5f);
            Touch(ex - ENEMY_REACH, ey - ENEMY_REACH, ex + ENEMY_REACH, ey + ENEMY_REACH);
        }
    }
    Touch(px - PLAYER_REACH, py - PLAYER_REACH, px + PLAYER_REACH, py + PLAYER_REACH);
    for (int i = 0; i < MAX_PARS; i++) {
        const Particle& p = pars[i];
        if (p.life <= 0.0f) continue;
        float r = 2.0f + std::fabs(p.size);
        Touch(TileAt(p.x - r), TileAt(p.y - r), TileAt(p.x + r), TileAt(p.y + r));
    }
}

// Routes every tile in view, marks what the frame needs and draws the missing pictures.
void PrepareWorldDrawing(Camera2D c, float t) {
    prepared = false;
    stats = {};
    if (directDrawing || !IsWindowReady() || mw <= 0 || mh <= 0) return;
    if (c.rotation != 0.0f || !(c.zoom > 0.0f)) return;
    float pixels = TILE * c.zoom;
    int whole = (int)std::lround(pixels);
    if (std::fabs(pixels - (float)whole) > 1e-4f || whole < MIN_TILE_PIXELS || whole > MAX_TILE_PIXELS) return;
    if (!EnsureAtlas()) return;

    Matrix m = GetCameraMatrix2D(c);
    int w = GetRenderWidth(), h = GetRenderHeight();
    AtlasGeneration g = {m.m0, m.m12 - std::floor(m.m12), m.m13 - std::floor(m.m13), PaletteHash()};
    if (!generationValid || g.zoom != generation.zoom || g.fx != generation.fx || g.fy != generation.fy ||
        g.palette != generation.palette) {
        generation = g;
        generationValid = true;
        tilePixels = whole;
        cellPitch = whole + CELL_GUARD;
        cellsPerRow = ATLAS_SIZE / cellPitch;
        cellCount = cellsPerRow * cellsPerRow;
        ForgetPictures();
    }

    preparedView = {-m.m12 / m.m0, -m.m13 / m.m5, w / m.m0, h / m.m5};
    viewX0 = TileAt(-m.m12 / m.m0) - VIEW_MARGIN;
    viewY0 = TileAt(-m.m13 / m.m5) - VIEW_MARGIN;
    viewX1 = TileAt((w - m.m12) / m.m0) + VIEW_MARGIN;
    viewY1 = TileAt((h - m.m13) / m.m5) + VIEW_MARGIN;
    if (viewX0 < 0) viewX0 = 0;
    if (viewY0 < 0) viewY0 = 0;
    if (viewX1 > mw - 1) viewX1 = mw - 1;
    if (viewY1 > mh - 1) viewY1 = mh - 1;

    // Route every tile in view.
    for (int y = viewY0; y <= viewY1; y++) {
        for (int x = viewX0; x <= viewX1; x++) {
            int i = At(x, y);
            char ch = MapAt(x, y);
            marks[i] = 0;
            darkness[i] = 0;
            if (ch == TILE_VOID) {
                route[i] = ROUTE_NONE;
                continue;
            }
            stats.tilesInView++;
            route[i] = PictureKey(x, y, ch, t, &keyOf[i]) ? ROUTE_ATLAS : ROUTE_DIRECT;
        }
    }

    // A glow spilling from a direct tile is covered again by the later tiles
    // around it (right, and the row below), as their squares would cover it.
    for (int y = viewY0; y <= viewY1; y++) {
        for (int x = viewX0; x <= viewX1; x++) {
            if (route[At(x, y)] != ROUTE_DIRECT || !SpillsOver(MapAt(x, y))) continue;
            const int LATER[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
            for (const auto& d : LATER) {
                int nx = x + d[0], ny = y + d[1];
                if (nx < viewX0 || nx > viewX1 || ny > viewY1) continue;
                if (route[At(nx, ny)] == ROUTE_ATLAS) marks[At(nx, ny)] |= MARK_VICTIM;
            }
        }
    }

    bool dark = roomKind == ROOM_DARK;
    if (dark) {
        MarkTouchedTiles();
        for (int y = viewY0; y <= viewY1; y++) {
            for (int x = viewX0; x <= viewX1; x++) {
                int i = At(x, y);
                float dx = (float)(x - px), dy = (float)(y - py);
                darkness[i] = (unsigned char)DarknessAlpha(std::sqrt(dx * dx + dy * dy));
                if (route[i] == ROUTE_ATLAS && darkness[i] > 0 && !(marks[i] & MARK_TOUCHED)) {
                    marks[i] |= MARK_DARKENED;
                    keyOf[i] |= KeyDarkness(darkness[i]);
                }
            }
        }
    }

    // Plain floor with nothing spilled onto it and no darkness in its picture
    // is the frame's clear (the floor's colour) and its seams; it needs no picture.
    if (plainFloorFlat) {
        const uint64_t plain = KeyBase(TILE_FLOOR, 0);
        for (int y = viewY0; y <= viewY1; y++) {
            for (int x = viewX0; x <= viewX1; x++) {
                int i = At(x, y);
                if (route[i] == ROUTE_ATLAS && keyOf[i] == plain && !(marks[i] & MARK_VICTIM)) marks[i] |= MARK_PLAIN;
            }
        }
    }

    // Find or claim each picture; a tile whose picture finds no room is drawn directly.
    int npending = 0;
    for (int y = viewY0; y <= viewY1; y++) {
        for (int x = viewX0; x <= viewX1; x++) {
            int i = At(x, y);
            if (route[i] != ROUTE_ATLAS || (marks[i] & MARK_PLAIN)) continue;
            bool fresh = false;
            int cell = CellFor(keyOf[i], &fresh);
            if (cell < 0) {
                route[i] = ROUTE_DIRECT;
                marks[i] &= (unsigned char)~MARK_DARKENED;
                continue;
            }
            cellOf[i] = (short)cell;
            unsigned char dark = (marks[i] & MARK_DARKENED) ? darkness[i] : 0;
            if (fresh) pending[npending++] = {(short)cell, (short)x, (short)y, dark};
        }
    }
    if (!DrawPendingCells(npending, t, w, h)) {
        // The pictures claimed for this frame were not drawn: forget them all
        // and draw the frame directly.
        ForgetPictures();
        stats = {};
        return;
    }

    for (int y = viewY0; y <= viewY1; y++) {
        for (int x = viewX0; x <= viewX1; x++) {
            int i = At(x, y);
            if (route[i] == ROUTE_ATLAS) stats.atlasTiles++;
            if (route[i] == ROUTE_DIRECT) stats.directTiles++;
            if (marks[i] & MARK_DARKENED) stats.darkenedTiles++;
            if (marks[i] & MARK_PLAIN) stats.plainTiles++;
        }
    }
    stats.cellsDrawn = npending;
    prepared = true;
    preparedDark = dark;
    preparedMatrix = m;
    preparedT = t;
    preparedW = w;
    preparedH = h;
}

// The frame is over: nothing prepared any more.
void FinishWorldDrawing() { prepared = false; }

// True when the current camera, render target and time are the prepared ones.
static bool PreparedForNow(bool checkTime, float t) {
    if (!prepared || directDrawing) return false;
    if (checkTime && t != preparedT) return false;
    Matrix mv = rlGetMatrixModelview();
    if (mv.m0 != preparedMatrix.m0 || mv.m5 != preparedMatrix.m5 || mv.m12 != preparedMatrix.m12 ||
        mv.m13 != preparedMatrix.m13 || mv.m1 != 0.0f || mv.m4 != 0.0f)
        return false;
    if (rlGetActiveFramebuffer() != 0) return false;
    Matrix pr = rlGetMatrixProjection();
    return pr.m0 == 2.0f / preparedW && pr.m5 == -2.0f / preparedH;
}

// ---- Drawing -----------------------------------------------------------------------------

// One flat rectangle in world pixels, its corners in the order raylib gives a
// rectangle's (the shapes texture must be bound and a run of quads begun).
static void EmitRect(float x, float y, float w, float h, Color c, Rectangle tex) {
    rlColor4ub(c.r, c.g, c.b, c.a);
    rlTexCoord2f(tex.x, tex.y);
    rlVertex2f(x, y);
    rlTexCoord2f(tex.x, tex.height);
    rlVertex2f(x, y + h);
    rlTexCoord2f(tex.width, tex.height);
    rlVertex2f(x + w, y + h);
    rlTexCoord2f(tex.width, tex.y);
    rlVertex2f(x + w, y);
}

// Paints the background colour where the frame's clear would have shown it:
// void tiles in view (each run along a row in one rectangle) and the world
// outside the floor. Every rectangle has
// whole world-pixel corners, so it covers exactly the pixels the tiles' own
// squares would.
static void PaintBackground(Rectangle tex) {
    for (int y = viewY0; y <= viewY1; y++) {
        for (int x = viewX0; x <= viewX1;) {
            if (route[At(x, y)] != ROUTE_NONE) {
                x++;
                continue;
            }
            int x0 = x;
            while (x <= viewX1 && route[At(x, y)] == ROUTE_NONE) x++;
            EmitRect((float)(x0 * TILE), (float)(y * TILE), (float)((x - x0) * TILE), TILE, pal_b, tex);
        }
    }
    Rectangle v = preparedView;
    float x0 = std::floor(v.x) - TILE, y0 = std::floor(v.y) - TILE;
    float x1 = std::ceil(v.x + v.width) + TILE, y1 = std::ceil(v.y + v.height) + TILE;
    float fw = (float)(mw * TILE), fh = (float)(mh * TILE);
    if (x0 < 0.0f) EmitRect(x0, y0, -x0, y1 - y0, pal_b, tex);
    if (x1 > fw) EmitRect(fw, y0, x1 - fw, y1 - y0, pal_b, tex);
    float cx0 = x0 > 0.0f ? x0 : 0.0f, cx1 = x1 < fw ? x1 : fw;
    if (y0 < 0.0f && cx1 > cx0) EmitRect(cx0, y0, cx1 - cx0, -y0, pal_b, tex);
    if (y1 > fh && cx1 > cx0) EmitRect(cx0, fh, cx1 - cx0, y1 - fh, pal_b, tex);
}

// The seams of the floor: every tile's square has a one-pixel rim in the
// background colour (void tiles and the world outside the floor are that
// colour whole), so the rims of all the tiles in view form a grid of lines two
// pixels wide along every line between two rows and between two columns.
// With the frame cleared to the plain floor's colour, this grid is all the
// plain floor needs: one strip along each whole line of the view, a few dozen
// rectangles in all, drawn before the copies and the direct tiles, whose own
// squares cover it again where they lie. Each strip's edges are edges of the
// tiles' own squares, so it covers exactly the pixels (and samples) their
// rims would.
static void PaintSeamGrid(Rectangle tex) {
    float left = (float)(viewX0 * TILE) - 1.0f, right = (float)((viewX1 + 1) * TILE) + 1.0f;
    float top = (float)(viewY0 * TILE) - 1.0f, bottom = (float)((viewY1 + 1) * TILE) + 1.0f;
    for (int b = viewY0; b <= viewY1 + 1; b++)  // the line above row b
        EmitRect(left, (float)(b * TILE) - 1.0f, right - left, 2.0f, pal_b, tex);
    for (int b = viewX0; b <= viewX1 + 1; b++)  // the line left of column b
        EmitRect((float)(b * TILE) - 1.0f, top, 2.0f, bottom - top, pal_b, tex);
}

// Starts a run of flat rectangles; returns the shapes texture's corners.
static Rectangle BeginRects() {
    Texture2D shapes = GetShapesTexture();
    Rectangle r = GetShapesTextureRectangle();
    rlSetTexture(shapes.id);
    rlBegin(RL_QUADS);
    rlNormal3f(0.0f, 0.0f, 1.0f);
    return {r.x / shapes.width, r.y / shapes.height, (r.x + r.width) / shapes.width, (r.y + r.height) / shapes.height};
}

// The floor. The frame was cleared to the plain floor's colour (most tiles in
// view are plain floor, and a clear costs a software renderer far less than
// a textured layer over the window). With blending off (everything here
// covers its pixels whole): the background where nothing else will be and
// the grid of the tiles' rims, then every other copied tile in one run (each
// copy covers its square whole, its rim again); then in reading order the
// direct tiles (each starts with its opaque square) and the copies again of
// tiles a direct tile's glow spilled onto.
bool DrawMapFast(float t) {
    if (!PreparedForNow(true, t)) {
        // Not the prepared camera after all: the frame was not cleared, so the
        // background goes under the world first.
        if (prepared) {
            Rectangle v;
            if (CurrentWorldView(&v)) DrawRectangleRec({v.x - TILE, v.y - TILE, v.width + 2 * TILE, v.height + 2 * TILE}, pal_b);
        }
        return false;
    }
    rlDrawRenderBatchActive();
    rlDisableColorBlend();
    Rectangle tex = BeginRects();
    PaintBackground(tex);
    if (plainFloorFlat) PaintSeamGrid(tex);
    EndCopies();
    BeginCopies();
    for (int y = viewY0; y <= viewY1; y++)
        for (int x = viewX0; x <= viewX1; x++)
            if (route[At(x, y)] == ROUTE_ATLAS && !(marks[At(x, y)] & MARK_PLAIN)) EmitCopy(x, y, cellOf[At(x, y)]);
    EndCopies();
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
    for (int y = viewY0; y <= viewY1; y++) {
        for (int x = viewX0; x <= viewX1; x++) {
            int i = At(x, y);
            if (route[i] == ROUTE_DIRECT) {
                DrawTile(x, y, t);
            } else if (marks[i] & MARK_VICTIM) {
                BeginCopies();
                EmitCopy(x, y, cellOf[i]);
                EndCopies();
            }
        }
    }
    return true;
}

// True when the prepared frame paints every pixel itself, so it needs no clear
// (only with the plain floor copied from the atlas).
bool WorldPaintsEveryPixel() { return prepared && !directDrawing && !plainFloorFlat; }

// The colour to clear a world frame to: the plain floor's when the prepared
// frame draws it from the clear, else the background's.
Color WorldClearColor() { return prepared && !directDrawing && plainFloorFlat ? pal_f : pal_b; }

// Plain floor from the frame's clear (on) or copied from the atlas like the
// other still tiles (off); takes effect from the next prepared frame.
void SetPlainFloorFlat(bool on) { plainFloorFlat = on; }

// The darkness of the tiles in view: overlay squares only for the tiles that
// did not take it with their picture, the glows over all of them, the eyes.
bool DrawDarknessFast() {
    if (!preparedDark || !PreparedForNow(false, 0.0f)) return false;
    float now = (float)ClockNow();
    for (int y = viewY0; y <= viewY1; y++) {
        for (int x = viewX0; x <= viewX1; x++) {
            int i = At(x, y);
            DrawDarknessTile(x, y, darkness[i], now, !(marks[i] & MARK_DARKENED));
        }
    }
    DrawDarknessEyes();
    return true;
}

// ---- Statistics and life cycle -------------------------------------------------------------

// What the last prepared frame did.
WorldDrawStats LastWorldDrawStats() { return stats; }

// Releases the atlas texture.
void ShutdownWorldDrawing() {
    if (atlasReady && IsWindowReady()) UnloadTexture(atlas);
    MemFree(readBuffer);
    MemFree(cellBuffer);
    readBuffer = cellBuffer = nullptr;
    atlas = {};
    atlasReady = false;
    atlasFailed = false;
    generationValid = false;
    prepared = false;
}

// Forgets the pictures and the prepared frame; the atlas texture is kept.
void ResetWorldDrawing() {
    directDrawing = false;
    prepared = false;
    plainFloorFlat = PlatformPrefersClearedFloor();
    generationValid = false;
    ForgetPictures();
    stats = {};
}
