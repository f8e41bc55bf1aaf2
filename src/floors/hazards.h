// Timed floor hazards: arrow lanes and rising lava.
#pragma once

bool ArrowLanesPresent();
bool ArrowLaneLethal();
void UpdLava(float dt);
