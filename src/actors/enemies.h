// Wandering enemies.
#pragma once

void UpdEnes(float dt);
