// The numbered sound effects played with PlaySfx(id).
#pragma once

enum SoundId {
    SFX_COIN_PICKUP = 0,      // a coin is collected (step, magnet, Gold Touch)
    SFX_ITEM_PICKUP = 1,      // an item is picked up, and small step events
    SFX_SPEED = 2,            // Speed used
    SFX_SHIELD_ACTIVATE = 3,  // Shield used
    SFX_SHIELD_TRIGGER = 4,   // a shield charge absorbs a hit
    SFX_SWORD = 5,            // Sword used
    SFX_GHOSTWALK = 6,        // Ghost Walk used
    SFX_BOMB = 7,             // a bomb or a cannon shot explodes
    SFX_DEATH_ENEMY = 8,      // death by an enemy or a boss
    SFX_DEATH_TRAP = 9,       // death by trap, arrow, lava or trapdoor
    SFX_TREASURE = 10,        // the Treasure is taken
    SFX_PORTAL = 11,          // a portal, artifact portal or vault ladder is used
    SFX_ARROWS = 12,          // arrow lanes fire
    SFX_BOSS_SPAWN = 13,
    SFX_BOSS_AIM = 14,        // a boss aims or ends a dash
    SFX_BOSS_CHARGE = 15,
    SFX_BOSS_FIRE = 16,
    SFX_BOSS_ADDS = 17,
    SFX_BOSS_DAMAGE = 18,
    SFX_BOSS_DEFEAT = 19,
    SFX_DOOR_OPEN = 20,       // the gate animation starts
    SFX_WOOSH = 21,           // 0.5 s into the gate animation
    SFX_KEY_PICKUP = 22,
    SFX_ARTIFACT = 23,
    SFX_SIDE_ROOM_GATE = 24,
    SFX_LOCKED_OBJECT = 25,   // a locked object starts opening
    SFX_COIN_PILE = 26,
    SFX_COUNT = 27,
};
