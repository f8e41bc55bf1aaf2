// Storage of the artifact-room state.
#include "secrets/artifacts.h"

int artifactRoomPart = 0;
int artifactLadderX = -1, artifactLadderY = -1;
