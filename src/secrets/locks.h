// Locked objects, keys and their rewards.
#pragma once

void UpdateLockedObjects();
void ShutdownMapAssets();
