// The boss of every tenth round: behaviour and drawing.
#pragma once

void UpdBoss(float dt);
void DrawBoss(float t);
void DrawBossBar();
