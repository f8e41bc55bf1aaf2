// The design-library pictures: artifact, key, locked-object and coin-pile
// pictures under assets/design_library/, each looked for once per program run
// and kept until exit. The coin-pile picture is the exception: it is dropped
// at every new run so that a changed selection file takes effect.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/asset_path.h"
#include "secrets/artifacts.h"
#include "core/asset_file.h"
#include "secrets/design_library.h"
#include "core/save_file.h"
#include "secrets/locks.h"
#include "secrets/secrets_draw.h"

DesignTexture artifactTextures[ARTIFACT_COUNT];
bool artifactTextureChecked[ARTIFACT_COUNT];
DesignTexture coinPileTexture;
bool coinPileTextureChecked = false;
DesignTexture keyArchiveTextures[UNIVERSAL_KEY_COUNT];
bool keyArchiveChecked[UNIVERSAL_KEY_COUNT];
DesignTexture lockedArchiveTextures[LOCKED_DESIGN_COUNT];
bool lockedArchiveChecked[LOCKED_DESIGN_COUNT];

static constexpr int COIN_PILE_CHOICES = 8;
static const char COIN_PILE_SELECTION_PATH[] = "assets/design_library/coin_pile_selected.txt";

// ---- Slots ----------------------------------------------------------------------------------

// Unloads the texture a slot holds, if any, and empties the slot.
static void ReleaseSlot(DesignTexture* slot) {
    if (slot->id != 0) UnloadTexture(*slot);
    *slot = DesignTexture{};
}

// Loads the picture at path into an empty slot with point filtering; true when loaded.
static bool LoadSlotFrom(DesignTexture* slot, const char* file) {
    const char* path = AssetFile(file);
    if (!AssetFileUsable(path)) return false;
    *slot = LoadTexture(path);
    if (slot->id == 0) {
        *slot = DesignTexture{};
        return false;
    }
    SetTextureFilter(*slot, TEXTURE_FILTER_POINT);
    return true;
}

// Writes "assets/design_library/<prefix>_NN.png"; the folder is not part of the path.
void DesignSpritePath(char* buf, int size, const char* folder, const char* prefix, int index) {
    (void)folder;
    if (!buf || size <= 0) return;
    std::snprintf(buf, (size_t)size, "assets/design_library/%s_%02d.png", prefix ? prefix : "", index);
}

// Loads a picture into slot once per program run (point filter); true when one is held.
bool LoadDesignSprite(DesignTexture* slot, bool* checked, const char* folder, const char* prefix, int index) {
    if (!slot || !checked) return false;
    if (*checked) return slot->id != 0;
    *checked = true;
    char path[256];
    DesignSpritePath(path, (int)sizeof path, folder, prefix, index);
    return LoadSlotFrom(slot, path);
}

// ---- Coin pile ------------------------------------------------------------------------------

// The coin-pile choice written in a selection file's text: 0..7, anything else 0.
int ParseCoinPileSelection(const char* text) {
    if (!text) return 0;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || v < 0 || v >= COIN_PILE_CHOICES) return 0;
    return (int)v;
}

// The choice in "assets/design_library/coin_pile_selected.txt" (0 when missing).
int ReadCoinPileSelection() {
    FILE* f = SaveFileOpenRead(AssetFile(COIN_PILE_SELECTION_PATH));
    if (!f) return 0;
    char buf[64];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    return ParseCoinPileSelection(buf);
}

// Loads the selected coin-pile picture once until the next refresh; true when one is held.
bool LoadSelectedCoinPile() {
    if (coinPileTextureChecked) return coinPileTexture.id != 0;
    coinPileTextureChecked = true;
    char path[256];
    DesignSpritePath(path, (int)sizeof path, "coin_piles", "coin_pile", ReadCoinPileSelection());
    return LoadSlotFrom(&coinPileTexture, path);
}

// Drops the coin-pile picture so the next drawing reads the selection again.
void RefreshSelectedCoinPile() {
    ReleaseSlot(&coinPileTexture);
    coinPileTextureChecked = false;
}

// ---- Artifacts ----------------------------------------------------------------------------

// Loads an artifact's picture once, for playable artifacts only; true when one is held.
bool LoadArtifactPicture(int artifact) {
    if (artifact < 0 || artifact >= ARTIFACT_COUNT) return false;
    if (!ArtifactDesignPlayable(artifact)) return false;
    return LoadDesignSprite(&artifactTextures[artifact], &artifactTextureChecked[artifact], "artifacts",
                            "artifact", artifact);
}

// ---- Shut-down ------------------------------------------------------------------------------

// Unloads every held artifact and coin-pile picture.
void ShutdownArtifactAssets() {
    for (int a = 0; a < ARTIFACT_COUNT; a++) ReleaseSlot(&artifactTextures[a]);
    ReleaseSlot(&coinPileTexture);
}

// Unloads every held key and locked-object picture.
void ShutdownMapAssets() {
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) ReleaseSlot(&keyArchiveTextures[k]);
    for (int d = 0; d < LOCKED_DESIGN_COUNT; d++) ReleaseSlot(&lockedArchiveTextures[d]);
}

// Tests: unloads every design picture and clears every checked flag.
void ResetDesignSprites() {
    ShutdownArtifactAssets();
    ShutdownMapAssets();
    for (bool& c : artifactTextureChecked) c = false;
    for (bool& c : keyArchiveChecked) c = false;
    for (bool& c : lockedArchiveChecked) c = false;
    coinPileTextureChecked = false;
}
