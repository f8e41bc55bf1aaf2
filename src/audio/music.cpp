// Soundtrack ownership storage.
#include "audio/music.h"

int music_owned[MUSIC_TRACK_COUNT] = {1, 1, 1, 1, 1};
