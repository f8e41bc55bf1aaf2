// The design library: the built-in id tables, the lock-assignment and ratings
// files under assets/design_library/ with their parsers, and the lookups the
// reward logic, the rooms, the drawings and the menus read.
#include "secrets/design_library.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/asset_file.h"
#include "core/asset_path.h"
#include "core/save_file.h"
#include "secrets/locks.h"
#include "core/tiles.h"

// ---- Built-in id tables ---------------------------------------------------------------

const char* const artifactAssignmentIds[] = {
    "ember_crown",  "moon_compass",  "void_prism",        "sun_scarab",    "ancient_hourglass",
    "storm_core",   "blood_chalice", "frost_lotus",       "serpent_reliquary", "astral_orrery",
    "bone_lantern", "abyss_anchor",  "phoenix_quill",     "echo_mask",     "gilded_eye",
    "thorn_heart",  "eclipse_halo",  "tide_pearl",
};
static_assert(sizeof artifactAssignmentIds / sizeof artifactAssignmentIds[0] == ARTIFACT_COUNT,
              "one id per artifact");

const char* const ARTIFACT_NAME[] = {
    "Ember Crown",  "Moon Compass",  "Void Prism",        "Sun Scarab",    "Ancient Hourglass",
    "Storm Core",   "Blood Chalice", "Frost Lotus",       "Serpent Reliquary", "Astral Orrery",
    "Bone Lantern", "Abyss Anchor",  "Phoenix Quill",     "Echo Mask",     "Gilded Eye",
    "Thorn Heart",  "Eclipse Halo",  "Tide Pearl",
};
static_assert(sizeof ARTIFACT_NAME / sizeof ARTIFACT_NAME[0] == ARTIFACT_COUNT, "one name per artifact");

const unsigned char artifactLocations[] = {1, 3, 2, 3, 1, 3, 2, 3, 1, 3, 3, 2, 3, 3, 2, 3, 1, 1};
static_assert(sizeof artifactLocations / sizeof artifactLocations[0] == ARTIFACT_COUNT,
              "one location byte per artifact");

const char* const lockedAssignmentIds[] = {
    "brassbound_chest", "chain_vault",       "rune_reliquary",    "iron_idol",
    "cursed_coffer",    "frostbite_reliquary", "clockwork_heart", "abyssal_treasure_pod",
    "dragonbone_casket", "mimic_seed",       "astral_star_cache", "obsidian_sun_box",
    "verdant_thorn_pod", "portal_keystone",  "eclipse_iris_seal", "rift_chain_anchor",
};
static_assert(sizeof lockedAssignmentIds / sizeof lockedAssignmentIds[0] == LOCKED_DESIGN_COUNT,
              "one id per locked-object design");

const char* const lockedNames[] = {
    "Brassbound Chest", "Chain Vault",       "Rune Reliquary",    "Iron Idol",
    "Cursed Coffer",    "Frostbite Reliquary", "Clockwork Heart", "Abyssal Treasure Pod",
    "Dragonbone Casket", "Mimic Seed",       "Astral Star Cache", "Obsidian Sun Box",
    "Verdant Thorn Pod", "Portal Keystone",  "Eclipse Iris Seal", "Rift Chain Anchor",
};
static_assert(sizeof lockedNames / sizeof lockedNames[0] == LOCKED_DESIGN_COUNT,
              "one name per locked-object design");

const Color lockedObjectAccent[] = {
    {249, 214, 129, 255}, {196, 208, 230, 255}, {104, 210, 237, 255}, {251, 116, 73, 255},
    {244, 128, 167, 255}, {132, 239, 248, 255}, {255, 211, 103, 255}, {118, 237, 205, 255},
    {255, 91, 77, 255},   {188, 231, 100, 255}, {220, 174, 255, 255}, {255, 115, 62, 255},
    {250, 130, 195, 255}, {131, 239, 214, 255}, {229, 164, 249, 255}, {248, 174, 130, 255},
};
static_assert(sizeof lockedObjectAccent / sizeof lockedObjectAccent[0] == LOCKED_DESIGN_COUNT,
              "one accent per locked-object design");

const char* const keyAssignmentIds[] = {
    "jadeeye",      "starforge",       "rift_thorn",    "bone_reliquary", "sunbreaker",
    "moonveil",     "verdant_coil",    "frostglass",    "clockheart",     "abyssal_trident",
    "dragonfang",   "storm_compass",   "mourning_bell", "wardens_oath",   "magma_crown",
};
static_assert(sizeof keyAssignmentIds / sizeof keyAssignmentIds[0] == UNIVERSAL_KEY_COUNT,
              "one id per universal key");

const char* const keyNames[] = {
    "Jadeeye",    "Starforge",     "Rift Thorn",    "Bone Reliquary", "Sunbreaker",
    "Moonveil",   "Verdant Coil",  "Frostglass",    "Clockheart",     "Abyssal Trident",
    "Dragonfang", "Storm Compass", "Mourning Bell", "Warden's Oath",  "Magma Crown",
};
static_assert(sizeof keyNames / sizeof keyNames[0] == UNIVERSAL_KEY_COUNT, "one name per universal key");

// Second names accepted in the files: an older id of the first chest and of the first key.
static const char* const LOCKED_ALIAS_ID = "original_chest_motif";
static const char* const KEY_ALIAS_ID = "tutorial_book_key";

const char* const LOCK_ASSIGNMENTS_PATH = "assets/design_library/artifact_lock_assignments.txt";
const char* const ARTIFACT_RATINGS_PATH = "assets/design_library/artifact_ratings.txt";

// Longest line piece of the assignment file (511 characters) and of the ratings file (159).
static constexpr int ASSIGNMENT_LINE_MAX = 511;
static constexpr int RATINGS_LINE_MAX = 159;
// Most comma-separated items looked at on one line (a 511-character piece holds fewer).
static constexpr int MAX_LINE_ITEMS = ASSIGNMENT_LINE_MAX + 1;

// ---- Tables filled from the design-library files ----------------------------------------

int artifactLockChoices[ARTIFACT_COUNT][LOCKED_DESIGN_COUNT];
int artifactLockChoiceCount[ARTIFACT_COUNT];
unsigned lockedKeyMasks[LOCKED_DESIGN_COUNT];
bool assignmentsLoaded = false;
bool artifactPlayable[ARTIFACT_COUNT];
bool artifactRatingsLoaded = false;

// ---- Text helpers ---------------------------------------------------------------------------

// Trims leading and trailing white space in place; returns the trimmed start.
char* TrimAssignmentText(char* text) {
    if (!text) return text;
    while (*text && isspace((unsigned char)*text)) text++;
    size_t n = strlen(text);
    while (n > 0 && isspace((unsigned char)text[n - 1])) text[--n] = '\0';
    return text;
}

// Index of the exact match of text in table (with the chest and key aliases), else -1.
int FindAssignmentId(const char* text, const char* const* table, int count) {
    if (!text || !table) return -1;
    for (int i = 0; i < count; i++) {
        if (table[i] && strcmp(text, table[i]) == 0) return i;
    }
    if (table == lockedAssignmentIds && strcmp(text, LOCKED_ALIAS_ID) == 0) return 0;
    if (table == keyAssignmentIds && strcmp(text, KEY_ALIAS_ID) == 0) return 0;
    return -1;
}

// Feeds text to handle() in line pieces of at most maxLen characters, cut the
// way fgets with a buffer of maxLen + 1 cuts them (a piece keeps its newline).
static void ForEachLinePiece(const char* text, int maxLen, void (*handle)(char* piece)) {
    char piece[ASSIGNMENT_LINE_MAX + 1];
    if (!text || maxLen < 1 || maxLen > ASSIGNMENT_LINE_MAX) return;
    const char* p = text;
    while (*p) {
        int n = 0;
        while (p[n] && n < maxLen) {
            piece[n] = p[n];
            n++;
            if (p[n - 1] == '\n') break;
        }
        piece[n] = '\0';
        p += n;
        handle(piece);
    }
}

// ---- Assignment file ---------------------------------------------------------------------

// Empties every artifact's lock list and every lock's key mask.
static void ClearAssignments() {
    memset(artifactLockChoices, 0, sizeof artifactLockChoices);
    memset(artifactLockChoiceCount, 0, sizeof artifactLockChoiceCount);
    memset(lockedKeyMasks, 0, sizeof lockedKeyMasks);
}

// Splits value at commas in place and stores the trimmed, non-empty items; returns their number.
static int SplitAssignmentList(char* value, char* items[], int maxItems) {
    int n = 0;
    char* p = value;
    for (int guard = 0; guard < MAX_LINE_ITEMS && p; guard++) {
        char* comma = strchr(p, ',');
        if (comma) *comma = '\0';
        char* item = TrimAssignmentText(p);
        if (*item && n < maxItems) items[n++] = item;
        p = comma ? comma + 1 : nullptr;
    }
    return n;
}

// "artifact.<id> = lock, lock, ...": replaces the artifact's ordered list of guarding locks.
static void ApplyArtifactLine(const char* id, char* value) {
    int a = FindAssignmentId(id, artifactAssignmentIds, ARTIFACT_COUNT);
    if (a < 0) return;
    artifactLockChoiceCount[a] = 0;
    char* items[MAX_LINE_ITEMS];
    int n = SplitAssignmentList(value, items, MAX_LINE_ITEMS);
    for (int i = 0; i < n; i++) {
        int lock = FindAssignmentId(items[i], lockedAssignmentIds, LOCKED_DESIGN_COUNT);
        if (lock < 0) continue;
        int count = artifactLockChoiceCount[a];
        if (count >= LOCKED_DESIGN_COUNT) break;
        bool listed = false;
        for (int j = 0; j < count; j++) listed = listed || artifactLockChoices[a][j] == lock;
        if (listed) continue;
        artifactLockChoices[a][count] = lock;
        artifactLockChoiceCount[a] = count + 1;
    }
}

// "lock.<id> = key, key, ...": replaces the lock's key mask.
static void ApplyLockLine(const char* id, char* value) {
    int lock = FindAssignmentId(id, lockedAssignmentIds, LOCKED_DESIGN_COUNT);
    if (lock < 0) return;
    unsigned mask = 0;
    char* items[MAX_LINE_ITEMS];
    int n = SplitAssignmentList(value, items, MAX_LINE_ITEMS);
    for (int i = 0; i < n; i++) {
        int key = FindAssignmentId(items[i], keyAssignmentIds, UNIVERSAL_KEY_COUNT);
        if (key >= 0) mask |= 1u << key;
    }
    lockedKeyMasks[lock] = mask;
}

// One line piece of the assignment file; comments, blank and malformed lines are skipped.
static void ApplyAssignmentLine(char* raw) {
    char* line = TrimAssignmentText(raw);
    if (!line || !*line || line[0] == TILE_WALL || line[0] == ';') return;
    char* eq = strchr(line, '=');
    if (!eq) return;
    *eq = '\0';
    char* key = TrimAssignmentText(line);
    char* value = TrimAssignmentText(eq + 1);
    if (strncmp(key, "artifact.", 9) == 0)
        ApplyArtifactLine(key + 9, value);
    else if (strncmp(key, "lock.", 5) == 0)
        ApplyLockLine(key + 5, value);
}

// Fills the assignment tables from the text of an assignment file (the loader's parser).
void ParseLockAssignments(const char* text) {
    assignmentsLoaded = true;
    ClearAssignments();
    ForEachLinePiece(text, ASSIGNMENT_LINE_MAX, ApplyAssignmentLine);
}

// Reads an assignment file into the tables; a missing file leaves them empty.
bool LoadLockAssignmentsFrom(const char* path) {
    assignmentsLoaded = true;
    ClearAssignments();
    FILE* f = SaveFileOpenRead(path);
    if (!f) return false;
    char piece[ASSIGNMENT_LINE_MAX + 1];
    while (fgets(piece, sizeof piece, f)) ApplyAssignmentLine(piece);
    fclose(f);
    return true;
}

// Reads the assignment file unless it has been read since the last new main-game run.
void LoadLockAssignments() {
    if (assignmentsLoaded) return;
    LoadLockAssignmentsFrom(AssetFile(LOCK_ASSIGNMENTS_PATH));
}

// ---- Ratings file ---------------------------------------------------------------------------

// One line piece of the ratings file: "<artifact> <word>" sets or clears that artifact's flag.
static void ApplyRatingLine(char* line) {
    int artifact = -1;
    char word[24];
    if (sscanf(line, "%d %23s", &artifact, word) != 2) return;
    if (artifact < 0 || artifact >= ARTIFACT_COUNT) return;
    artifactPlayable[artifact] = strcmp(word, "ACCEPTED") == 0 || strcmp(word, "MAYBE/FIX") == 0;
}

// Artifacts 5..17 are only playable with their picture; 0..4 have built-in drawings.
static void RequireArtifactPictures() {
    for (int a = 5; a < ARTIFACT_COUNT; a++) {
        if (!artifactPlayable[a]) continue;
        char path[96];
        snprintf(path, sizeof path, "assets/design_library/artifact_%02d.png", a);
        if (!AssetFileUsable(AssetFile(path))) artifactPlayable[a] = false;
    }
}

// Sets the playable flags from the text of a ratings file, then checks the pictures.
void ParseArtifactRatings(const char* text) {
    artifactRatingsLoaded = true;
    memset(artifactPlayable, 0, sizeof artifactPlayable);
    ForEachLinePiece(text, RATINGS_LINE_MAX, ApplyRatingLine);
    RequireArtifactPictures();
}

// Reads the ratings file; without one the five built-in artifacts are playable.
static void LoadArtifactRatings() {
    artifactRatingsLoaded = true;
    memset(artifactPlayable, 0, sizeof artifactPlayable);
    FILE* f = SaveFileOpenRead(AssetFile(ARTIFACT_RATINGS_PATH));
    if (f) {
        char piece[RATINGS_LINE_MAX + 1];
        while (fgets(piece, sizeof piece, f)) ApplyRatingLine(piece);
        fclose(f);
    } else {
        for (int a = 0; a < 5; a++) artifactPlayable[a] = true;
    }
    RequireArtifactPictures();
}

// ---- Lookups --------------------------------------------------------------------------------

// Number of locked objects listed for the artifact; 0 outside 0..17.
int ArtifactLockOptionCount(int artifact) {
    LoadLockAssignments();
    if (artifact < 0 || artifact >= ARTIFACT_COUNT) return 0;
    int n = artifactLockChoiceCount[artifact];
    if (n < 0) return 0;
    return n > LOCKED_DESIGN_COUNT ? LOCKED_DESIGN_COUNT : n;
}

// The i-th locked object listed for the artifact, or -1.
int ArtifactLockOptionAt(int artifact, int i) {
    int n = ArtifactLockOptionCount(artifact);
    if (i < 0 || i >= n) return -1;
    return artifactLockChoices[artifact][i];
}

// Key mask of the locked object (bit k: key k opens it); 0 outside 0..15.
uint32_t LockedObjectAssignedKeys(int lock) {
    LoadLockAssignments();
    if (lock < 0 || lock >= LOCKED_DESIGN_COUNT) return 0;
    return lockedKeyMasks[lock];
}

// Display name of the locked object, or "Unknown lock".
const char* LockedObjectDisplayName(int lock) {
    if (lock < 0 || lock >= LOCKED_DESIGN_COUNT) return "Unknown lock";
    return lockedNames[lock];
}

// Display name of the universal key, or "Unknown key".
const char* UniversalKeyDisplayName(int key) {
    if (key < 0 || key >= UNIVERSAL_KEY_COUNT) return "Unknown key";
    return keyNames[key];
}

// True when the artifact may appear in a side room (sideRoom) or an artifact room.
bool ArtifactAppearsInLocation(int artifact, bool sideRoom) {
    if (artifact < 0 || artifact >= ARTIFACT_COUNT) return false;
    return (artifactLocations[artifact] & (sideRoom ? 2 : 1)) != 0;
}

// True when the artifact's design is in play (ratings read once per program run).
bool ArtifactDesignPlayable(int artifact) {
    if (artifact < 0 || artifact >= ARTIFACT_COUNT) return false;
    if (!artifactRatingsLoaded) LoadArtifactRatings();
    return artifactPlayable[artifact];
}

// ---- Reset ------------------------------------------------------------------------------------

// Forgets both files' contents, so the next lookups read them again.
void ResetDesignLibrary() {
    ClearAssignments();
    assignmentsLoaded = false;
    memset(artifactPlayable, 0, sizeof artifactPlayable);
    artifactRatingsLoaded = false;
}
