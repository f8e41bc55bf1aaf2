// The design library: the built-in id tables of artifacts, locked objects and
// universal keys, the text files under assets/design_library/ that say which
// locks guard which artifact and which keys open which lock, and the lazily
// loaded design pictures.
#pragma once

#include <raylib.h>

#include <cstdint>

#include "core/collection.h"


// ---- Built-in id tables ---------------------------------------------------------------
extern const char* const artifactAssignmentIds[ARTIFACT_COUNT];
extern const char* const ARTIFACT_NAME[ARTIFACT_COUNT];
// Bit 0: can appear in an artifact room; bit 1: can appear in a side room.
extern const unsigned char artifactLocations[ARTIFACT_COUNT];
extern const char* const lockedAssignmentIds[LOCKED_DESIGN_COUNT];
extern const char* const lockedNames[LOCKED_DESIGN_COUNT];
extern const Color lockedObjectAccent[LOCKED_DESIGN_COUNT];
extern const char* const keyAssignmentIds[UNIVERSAL_KEY_COUNT];
extern const char* const keyNames[UNIVERSAL_KEY_COUNT];

// ---- Tables filled from the design-library files ----------------------------------------
extern int artifactLockChoices[ARTIFACT_COUNT][LOCKED_DESIGN_COUNT];
extern int artifactLockChoiceCount[ARTIFACT_COUNT];
// lockedKeyMasks[16] and assignmentsLoaded are declared in secrets/locks.h.
extern bool artifactPlayable[ARTIFACT_COUNT];
extern bool artifactRatingsLoaded;

extern const char* const LOCK_ASSIGNMENTS_PATH;  // "assets/design_library/artifact_lock_assignments.txt"
extern const char* const ARTIFACT_RATINGS_PATH;  // "assets/design_library/artifact_ratings.txt"

// ---- Assignments and lookups ------------------------------------------------------------
// LoadLockAssignments() is declared in secrets/locks.h.
// Fills the assignment tables from the text of an assignment file (the loader's parser).
void ParseLockAssignments(const char* text);
// Reads an assignment file at path into the tables (empty when it is missing); false when missing.
bool LoadLockAssignmentsFrom(const char* path);
// Sets the playable flags from the text of a ratings file, then checks the pictures.
void ParseArtifactRatings(const char* text);
int ArtifactLockOptionCount(int artifact);
int ArtifactLockOptionAt(int artifact, int i);
uint32_t LockedObjectAssignedKeys(int lock);
const char* LockedObjectDisplayName(int lock);
const char* UniversalKeyDisplayName(int key);
bool ArtifactAppearsInLocation(int artifact, bool sideRoom);
bool ArtifactDesignPlayable(int artifact);
// Index of the exact match of text in table (with the chest and key aliases), else -1.
int FindAssignmentId(const char* text, const char* const* table, int count);
// Trims leading and trailing white space in place; returns the trimmed start.
char* TrimAssignmentText(char* text);

// Forgets both files' contents, so the next lookups read them again (tests).
void ResetDesignLibrary();

// ---- Design pictures ------------------------------------------------------------------------
// A loaded picture; id 0 means no texture.
typedef Texture2D DesignTexture;

extern DesignTexture artifactTextures[ARTIFACT_COUNT];
extern bool artifactTextureChecked[ARTIFACT_COUNT];
extern DesignTexture coinPileTexture;
extern bool coinPileTextureChecked;
extern DesignTexture keyArchiveTextures[UNIVERSAL_KEY_COUNT];
extern bool keyArchiveChecked[UNIVERSAL_KEY_COUNT];
extern DesignTexture lockedArchiveTextures[LOCKED_DESIGN_COUNT];
extern bool lockedArchiveChecked[LOCKED_DESIGN_COUNT];

// Writes "assets/design_library/<prefix>_NN.png"; the folder is not part of the path.
void DesignSpritePath(char* buf, int size, const char* folder, const char* prefix, int index);
// Loads a picture into slot once per program run (point filter); true when one is held.
bool LoadDesignSprite(DesignTexture* slot, bool* checked, const char* folder, const char* prefix,
                      int index);
// RefreshSelectedCoinPile(), ShutdownMapAssets() (locks.h) and ShutdownArtifactAssets()
// (artifacts.h) manage the coin-pile, key/lock and artifact pictures.
