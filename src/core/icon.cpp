// The game's icon: a stone arch on a dark tile, an ember-lit doorway and the hero.
#include "core/icon.h"

// A size x size RGBA picture of the dungeon gate with the hero in front of it.
Image GenGameIconImage(int size) {
    if (size < 16) size = 16;
    Image img = GenImageColor(size, size, BLANK);
    float s = size / 64.0f;
    auto px = [s](float v) { return (int)(v * s + 0.5f); };
    // Dark tile with a lighter rim.
    ImageDrawRectangle(&img, 0, 0, size, size, {50, 45, 66, 255});
    ImageDrawRectangle(&img, px(3), px(3), size - 2 * px(3), size - 2 * px(3), {12, 10, 18, 255});
    // Stone arch: a wide half disc and the pillars below it.
    ImageDrawCircle(&img, px(32), px(30), px(22), {72, 65, 92, 255});
    ImageDrawRectangle(&img, px(10), px(30), px(44), px(28), {72, 65, 92, 255});
    // Doorway glowing with ember light.
    ImageDrawCircle(&img, px(32), px(31), px(14), {120, 40, 30, 255});
    ImageDrawRectangle(&img, px(18), px(31), px(28), px(27), {120, 40, 30, 255});
    ImageDrawCircle(&img, px(32), px(40), px(10), {255, 110, 30, 255});
    ImageDrawRectangle(&img, px(22), px(40), px(20), px(18), {255, 110, 30, 255});
    // The hero: a green disc with a dark eye, standing in the doorway.
    ImageDrawCircle(&img, px(32), px(46), px(8), {90, 220, 120, 255});
    ImageDrawCircle(&img, px(35), px(44), px(2), {12, 10, 18, 255});
    // Keystone.
    ImageDrawRectangle(&img, px(29), px(6), px(6), px(6), {255, 200, 50, 255});
    return img;
}
