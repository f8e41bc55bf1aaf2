// The boss of every tenth round: arena, behaviour and drawing.
#pragma once

void GenBossArena();
// Name of the current floor's boss, as the banner shows it.
const char* BossDisplayName();
void UpdBoss(float dt);
// True when tile (x, y) lies under the live boss.
bool BossCovers(int x, int y);
// True when the live boss is within r tiles of the player.
bool BossInRange(int r);
// Hurts the boss unless it is immune; true when the hit landed.
bool HitBoss(int damage, int knockback, bool retreat);
void DrawBoss(float t);
void DrawBossBar();
