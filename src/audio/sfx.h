// Sound effects.
#pragma once

void InitSfx();
void UpdateSfx(float dt);
void PlaySfx(int id);
void ShutdownSfx();
