// The settings file and the developer room-chances file. Both are read from an
// open file or a buffer by the same code, tolerate any input, and are written
// whole through the atomic save helper.
#include "input/settings_file.h"

#include <raylib.h>

#include <cstdlib>
#include <cstring>

#include "core/palette.h"
#include "core/save_file.h"
#include "core/save_guard.h"
#include "core/settings.h"
#include "core/window.h"
#include "input/actions.h"

const char* const SETTINGS_PATH = "Debug/saves/umbrafell_settings.txt";
const char* const ROOM_CHANCES_PATH = "Debug/saves/room_chances.txt";

// One field of the settings line. A field of an older layout is read only
// from the layout version that introduced it, and only when the line holds
// at least `needs` fields; otherwise the setting keeps its value (`keep`) or
// takes its default from the settings table.
struct SettingsLineField {
    const char* setting;  // global in the settings table; nullptr for the layout version
    bool real;            // written "%g" and read "%f"; otherwise "%d"
    int since;            // first layout version holding it; 0 in every layout
    int needs;            // fields the line must hold for it to be read
    bool keep;            // unchanged when not read (else the default)
};

static const SettingsLineField LINE_FIELDS[SETTINGS_LINE_FIELDS] = {
    {"vol_master", true, 0, 1, true},
    {"vol_music", true, 0, 2, true},
    {"vol_sfx", true, 0, 3, true},
    {"audio_mute", false, 0, 4, false},
    {"par_density", false, 0, 5, true},
    {"cam_smooth", true, 0, 6, true},
    {"show_fps", false, 0, 7, false},
    {"hud_opacity", true, 0, 8, true},
    {"music_menu_tracks", false, 80, 9, true},
    {"music_gameplay_tracks", false, 80, 10, true},
    {nullptr, false, 0, 11, true},  // layout version
    {"mouse_item_select", false, 83, 12, false},
    {"colorblind_mode", false, 82, 13, true},
    {"photosensitivity", false, 84, 14, false},
    {"screen_shake", false, 85, 17, false},
    {"loud_sfx", false, 86, 17, false},  // layout 85 had the field but not the setting
    {"focus_pause", false, 85, 17, false},
    {"skip_play_anim", false, 87, 18, false},
    {"exit_warning", false, 88, 19, false},
    {"show_seed", false, 89, 20, false},
    {"show_round_time", false, 91, 22, false},
    {"show_game_time", false, 91, 22, false},
    {"show_windows_console", false, 92, 23, false},
    {"console_log_detail", false, 93, 24, false},
};
static_assert(sizeof LINE_FIELDS / sizeof LINE_FIELDS[0] == SETTINGS_LINE_FIELDS, "one row per field");

constexpr int VERSION_FIELD = 10;        // index of the layout version
constexpr int OLDEST_CURRENT_LAYOUT = 80;
constexpr int MAX_BIND_ROWS = 27;        // a binding block is read up to this size,
constexpr int MAX_BIND_COLUMNS = 8;      // codes outside the table are dropped
constexpr int MAX_PAD_ROWS = 40;         // a gamepad block is read up to this size,
constexpr int MAX_PAD_COLUMNS = 8;       // buttons outside the table are dropped
constexpr const char* PAD_LINE_WORD = "pad";  // first word of the gamepad line
constexpr int MAX_CHANCE_LINES = 100000; // lines of the room-chances file looked at

// ---- Reading text -----------------------------------------------------------------------

// Where a file's text comes from: an open file, or a buffer and a read position.
struct TextSource {
    FILE* f;
    const char* data;
    size_t len, pos;
};

// Reads one line as fgets does: at most cap - 1 bytes, ending after a line
// break; the line always ends with a zero. Returns the bytes read, 0 at the end.
static size_t ReadLine(TextSource* src, char* out, size_t cap) {
    size_t n = 0;
    while (n + 1 < cap) {
        int c;
        if (src->f) {
            c = fgetc(src->f);
            if (c == EOF) break;
        } else {
            if (src->pos >= src->len) break;
            c = (unsigned char)src->data[src->pos++];
        }
        out[n++] = (char)c;
        if (c == '\n') break;
    }
    out[n] = '\0';
    return n;
}

// White space as scanf knows it.
static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads a "%d" field at *p: white space, an optional sign, digits. The value
// saturates at the int range. Advances *p past the field; false without a number.
static bool ParseWhole(const char** p, int* out) {
    const char* s = *p;
    while (IsBlank(*s)) s++;
    bool neg = false;
    if (*s == '+' || *s == '-') {
        neg = *s == '-';
        s++;
    }
    if (*s < '0' || *s > '9') return false;
    long long v = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        if (v <= 2147483648LL) v = v * 10 + (*s - '0');
    if (neg) v = -v;
    if (v > 2147483647LL) v = 2147483647LL;
    if (v < -2147483648LL) v = -2147483648LL;
    *out = (int)v;
    *p = s;
    return true;
}

// Reads a "%f" field at *p (what strtof takes: infinities and NaN included,
// they are brought into range afterwards). Advances *p; false without a number.
static bool ParseReal(const char** p, float* out) {
    const char* s = *p;
    while (IsBlank(*s)) s++;
    char* end = nullptr;
    float v = strtof(s, &end);
    if (!end || end == s) return false;
    *out = v;
    *p = end;
    return true;
}

// The fields of a settings line as read so far.
struct SettingsLine {
    float real[SETTINGS_LINE_FIELDS];
    int whole[SETTINGS_LINE_FIELDS];
    int n;       // fields converted; reading stops at the first one that fails
    bool stray;  // something other than blanks follows the fields read (a damaged line)
};

// Reads the settings line field by field with the types of the layout.
static void ParseSettingsLine(const char* line, SettingsLine* out) {
    out->n = 0;
    out->stray = false;
    const char* p = line;
    for (int k = 0; k < SETTINGS_LINE_FIELDS; k++) {
        out->real[k] = 0.0f;
        out->whole[k] = 0;
        bool ok = LINE_FIELDS[k].real ? ParseReal(&p, &out->real[k]) : ParseWhole(&p, &out->whole[k]);
        if (!ok) break;
        out->n = k + 1;
    }
    for (; *p; p++)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') out->stray = true;
}

// ---- Loading the settings file ------------------------------------------------------------

// Stores field k of the line into its setting, brought into range.
static void ApplyField(const SettingsLine& l, int k) {
    const SettingDef* s = FindSetting(LINE_FIELDS[k].setting);
    if (!s) return;
    if (LINE_FIELDS[k].real)
        SetSettingValue(*s, l.real[k]);
    else
        SetSettingInt(*s, l.whole[k]);
}

// Puts the setting of field k back to its default.
static void DefaultField(int k) {
    const SettingDef* s = FindSetting(LINE_FIELDS[k].setting);
    if (s) SetSettingValue(*s, s->def);
}

// Music masks of the layouts before 80, derived from the fields the line holds;
// a mask whose field is missing keeps its value.
static void ApplyLegacyMusicMasks(const SettingsLine& l) {
    const SettingDef* menu = FindSetting("music_menu_tracks");
    const SettingDef* play = FindSetting("music_gameplay_tracks");
    const int n = l.n;
    const int* f = l.whole;  // f[8] is field 9
    if (n > 12 && f[12] == 78) {
        SetSettingInt(*menu, f[10] != 0 ? 15 : f[8]);
        SetSettingInt(*play, f[11] != 0 ? 14 : f[9]);
    } else if (n > 10 && f[10] == 79) {
        SetSettingInt(*menu, f[8]);
        SetSettingInt(*play, f[9]);
    } else if (n > 10 && f[10] == 77) {
        SetSettingInt(*menu, f[8]);
        SetSettingInt(*play, f[9] != 0 ? f[9] : 14);
    } else {
        // Single track numbers: the menu played one of tracks 0..3, the game one of 1..3.
        if (n >= 9) SetSettingInt(*menu, f[8] >= 0 && f[8] <= 3 ? 1 << f[8] : 0);
        if (n >= 10) SetSettingInt(*play, f[9] >= 1 && f[9] <= 3 ? 1 << f[9] : 14);
    }
}

// Reads the binding block; true when it was read in full. Counts are kept in
// 0..27 rows and 0..8 columns; codes outside the table are read and dropped.
static bool ReadBindingBlock(TextScan* s) {
    int rows = 0, cols = 0;
    if (!ScanInt(s, &rows) || !ScanInt(s, &cols)) return false;
    if (rows < 0) rows = 0;
    if (cols < 0) cols = 0;
    if (rows > MAX_BIND_ROWS) rows = MAX_BIND_ROWS;
    if (cols > MAX_BIND_COLUMNS) cols = MAX_BIND_COLUMNS;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            int code = 0;
            if (!ScanInt(s, &code)) return false;
            if (r < ACTION_COUNT && c < BIND_SLOTS) keybinds[r][c] = code;
        }
    }
    return true;
}

// Layout 80 had no right mouse button on USE SELECTED: it is added when no
// action holds it and the row has room.
static void MigrateLayout80Bindings() {
    const int RMB = -2;
    if (FindActionWithKey(RMB) >= 0 || CountKeybinds(ACT_USE_SELECTED) > 3) return;
    for (int slot = 0; slot < BIND_SLOTS; slot++) {
        if (keybinds[ACT_USE_SELECTED][slot] != 0) continue;
        keybinds[ACT_USE_SELECTED][slot] = RMB;
        return;
    }
}

// Reads the window line: full screen, x, y, width, height; all five or nothing.
static bool ReadWindowLine(TextScan* s) {
    int v[5];
    for (int k = 0; k < 5; k++)
        if (!ScanInt(s, &v[k])) return false;
    SetPersistedWindowState(v[0] != 0, v[1], v[2], v[3], v[4]);
    return true;
}

// Reads the gamepad line after the window line: "pad", the rumble switch,
// a row and a column count, then the buttons row by row. Versions before it
// stop reading at the window line. Without the line the gamepad rows keep
// their defaults and rumble its default; a line cut short keeps what it read;
// buttons outside 1..17 and repeats within a row are dropped.
static void ReadPadLine(TextScan* s) {
    char word[8];
    if (!ScanWord(s, word, sizeof word) || strcmp(word, PAD_LINE_WORD) != 0) return;
    int rumble = 0, rows = 0, cols = 0;
    if (!ScanInt(s, &rumble)) return;
    const SettingDef* r = FindSetting("pad_rumble");
    if (r) SetSettingInt(*r, rumble);
    if (!ScanInt(s, &rows) || !ScanInt(s, &cols)) return;
    rows = rows < 0 ? 0 : (rows > MAX_PAD_ROWS ? MAX_PAD_ROWS : rows);
    cols = cols < 0 ? 0 : (cols > MAX_PAD_COLUMNS ? MAX_PAD_COLUMNS : cols);
    for (int row = 0; row < rows; row++)
        for (int c = 0; c < cols; c++) {
            int button = 0;
            if (!ScanInt(s, &button)) {
                SanitizePadBinds();
                return;
            }
            if (row < PAD_BIND_ROWS && c < PAD_BIND_SLOTS) padbinds[row][c] = button;
        }
    SanitizePadBinds();
}

// The whole load: settings line, bindings, window line, then the palette.
// False when there was no readable settings line.
static bool LoadSettingsFrom(TextSource* src) {
    ResetKeybindsToDefault();
    char line[SETTINGS_LINE_MAX + 1];
    SettingsLine l;
    l.n = 0;
    l.stray = false;
    if (ReadLine(src, line, sizeof line) > 0) ParseSettingsLine(line, &l);
    // A missing, empty or unreadable settings line counts as no file.
    if (l.n <= 0) {
        ApplyColorblindMode();
        return false;
    }
    const int v = l.n > VERSION_FIELD ? l.whole[VERSION_FIELD] : 0;
    const bool current = l.n > VERSION_FIELD && v >= OLDEST_CURRENT_LAYOUT && v <= SETTINGS_LAYOUT_VERSION;
    for (int k = 0; k < SETTINGS_LINE_FIELDS; k++) {
        const SettingsLineField& f = LINE_FIELDS[k];
        if (!f.setting) continue;
        if (!current && f.since > 0) continue;  // older layouts: only fields 1 to 8
        if (l.n >= f.needs && (f.since == 0 || v >= f.since))
            ApplyField(l, k);
        else if (!f.keep)
            DefaultField(k);
    }
    if (current) {
        TextScan s;
        if (src->f)
            ScanFromFile(&s, src->f);
        else
            ScanFromBuffer(&s, src->data + src->pos, src->len - src->pos);
        bool fullBlock = ReadBindingBlock(&s);
        EnsureDefaultsIfEmpty();
        if (v == OLDEST_CURRENT_LAYOUT) MigrateLayout80Bindings();
        if (fullBlock && ReadWindowLine(&s)) ReadPadLine(&s);
    } else {
        ApplyLegacyMusicMasks(l);
    }
    ApplyColorblindMode();
    return !l.stray;
}

// Reads the settings file into the globals, the bindings and the window state.
void LoadSettings() { LoadSettingsFile(SETTINGS_PATH); }

// Parses a settings file's bytes; false when they hold text but no readable
// settings line (a damaged file; an empty one is no damage).
static bool ParseSettingsBytes(const char* data, size_t len, void*) {
    TextSource src = {nullptr, data ? data : "", data ? len : 0, 0};
    if (LoadSettingsFrom(&src)) return true;
    for (size_t i = 0; i < len; i++)
        if (data[i] != ' ' && data[i] != '\t' && data[i] != '\r' && data[i] != '\n') return false;
    return true;
}

// Puts the settings back to their defaults before a backup is read.
static void ResetSettingsFile(void*) { ResetSettingsToDefaults(); }

// LoadSettings from another path; false when there is no file. A file that
// cannot be read or is damaged is kept aside and its backup read instead.
bool LoadSettingsFile(const char* path) {
    SaveLoadResult r = SaveFileLoad(path, ParseSettingsBytes, ResetSettingsFile, nullptr);
    if (r == SAVE_LOAD_MISSING) {
        ResetKeybindsToDefault();
        ApplyColorblindMode();
        return false;
    }
    return true;
}

// LoadSettings from an open file, read from its current position.
void LoadSettingsFromStream(FILE* f) {
    TextSource src = {f, nullptr, 0, 0};
    if (!f) src.data = "";
    LoadSettingsFrom(&src);
}

// LoadSettings from a settings file's text in memory.
void LoadSettingsFromBuffer(const char* data, size_t len) {
    TextSource src = {nullptr, data ? data : "", data ? len : 0, 0};
    LoadSettingsFrom(&src);
}

// ---- Saving the settings file --------------------------------------------------------------

// Writes the four lines of the settings file into f: settings, key bindings, window, gamepad.
bool WriteSettingsFile(FILE* f, void*) {
    for (int k = 0; k < SETTINGS_LINE_FIELDS; k++) {
        if (k > 0) fputc(' ', f);
        const SettingDef* s = FindSetting(LINE_FIELDS[k].setting);
        if (!s)
            fprintf(f, "%d", SETTINGS_LAYOUT_VERSION);
        else if (s->f)
            fprintf(f, "%g", (double)*s->f);
        else if (s->i)
            fprintf(f, "%d", *s->i);
        else
            fprintf(f, "%d", *s->b ? 1 : 0);
    }
    fputc('\n', f);
    fprintf(f, "%d %d", ACTION_COUNT, BIND_SLOTS);
    for (int r = 0; r < ACTION_COUNT; r++)
        for (int c = 0; c < BIND_SLOTS; c++) fprintf(f, " %d", keybinds[r][c]);
    fputc('\n', f);
    bool fs = false;
    int x = 0, y = 0, w = 0, h = 0;
    GetPersistedWindowState(&fs, &x, &y, &w, &h);
    fprintf(f, "%d %d %d %d %d\n", fs ? 1 : 0, x, y, w, h);
    fprintf(f, "%s %d %d %d", PAD_LINE_WORD, pad_rumble ? 1 : 0, PAD_BIND_ROWS, PAD_BIND_SLOTS);
    for (int r = 0; r < PAD_BIND_ROWS; r++)
        for (int c = 0; c < PAD_BIND_SLOTS; c++) fprintf(f, " %d", padbinds[r][c]);
    fputc('\n', f);
    return !ferror(f);
}

// SaveSettings to another path, with the window state captured first.
bool SaveSettingsTo(const char* path) {
    CaptureWindowState();
    return SaveFileAtomicWithBackup(path, WriteSettingsFile, nullptr);
}

// Writes the settings file; a failed write is silent.
void SaveSettings() { SaveSettingsTo(SETTINGS_PATH); }

// Puts every setting and the binding table back to the defaults.
void ResetSettingsToDefaults() {
    ResetSettingValues();
    ResetKeybindsToDefault();
}

// ---- Developer room chances -----------------------------------------------------------------

// A chance kept in 1..100.
int DebugChanceClamp(int percent) {
    if (percent <= 0) return 1;
    if (percent > 100) return 100;
    return percent;
}

// Reads "<key>%d" at the start of a line.
static bool ReadKeyedPercent(const char* line, const char* key, int* out) {
    size_t k = strlen(key);
    if (strncmp(line, key, k) != 0) return false;
    const char* p = line + k;
    return ParseWhole(&p, out);
}

// Applies the lines of the chances file (lines of up to 127 characters, as
// read in pieces of that size); a later line overrides an earlier one.
static void ApplyRoomChanceLines(TextSource* src) {
    char line[128];
    for (int tries = 0; tries < MAX_CHANCE_LINES; tries++) {
        if (ReadLine(src, line, sizeof line) == 0) return;
        int p = 0;
        if (ReadKeyedPercent(line, "secret_room_percent=", &p))
            debugSecretChance = DebugChanceClamp(p);
        else if (ReadKeyedPercent(line, "artifact_portal_percent=", &p))
            debugPortalChance = DebugChanceClamp(p);
    }
}

// Sets both chances to 1, then applies the lines of a chances file's text.
void ParseDebugRoomSettings(const char* data, size_t len) {
    debugSecretChance = 1;
    debugPortalChance = 1;
    TextSource src = {nullptr, data ? data : "", data ? len : 0, 0};
    ApplyRoomChanceLines(&src);
}

// Sets both chances to 1, reads the chances file and rewrites it in its canonical form.
void LoadDebugRoomSettings() {
    debugSecretChance = 1;
    debugPortalChance = 1;
    FILE* f = SaveFileOpenRead(ROOM_CHANCES_PATH);
    if (f) {
        TextSource src = {f, nullptr, 0, 0};
        ApplyRoomChanceLines(&src);
        fclose(f);
    }
    SaveDebugRoomSettings();
}

// Writes the chances file, creating Debug and Debug/saves when they are missing.
void SaveDebugRoomSettings() {
    if (!SaveFilesEnabled()) return;  // the game runs without a save folder
    if (!DirectoryExists("Debug") && MakeDirectory("Debug") != 0) {
        TraceLog(LOG_WARNING, "Cannot create Debug");
        return;
    }
    if (!DirectoryExists("Debug/saves") && MakeDirectory("Debug/saves") != 0) {
        TraceLog(LOG_WARNING, "Cannot create Debug/saves");
        return;
    }
    char text[96];
    int n = snprintf(text, sizeof text, "secret_room_percent=%d\nartifact_portal_percent=%d\n", debugSecretChance,
                     debugPortalChance);
    if (n <= 0 || !SaveFileText(ROOM_CHANCES_PATH, text, (size_t)n))
        TraceLog(LOG_WARNING, "Cannot save debug room chances");
}

// Stores a clamped chance and rewrites the chances file.
void SetDebugRoomChance(bool portal, int percent) {
    if (portal)
        debugPortalChance = DebugChanceClamp(percent);
    else
        debugSecretChance = DebugChanceClamp(percent);
    SaveDebugRoomSettings();
}
