// Skin storage.
#include "progress/skins.h"

int skin_equipped = 0;

#include "core/pending.h"
#include "core/world.h"

// ---- Not built yet ----------------------------------------------------------------------
Color GetSkinColor(int) {
    PENDING_STUB();
    return pal_pl;
}
