/*
 * Builds two 8 x 8 pictures from letter maps into one texture, registers each half as a named
 * sprite frame, and returns a sprite that switches between them without end. The frames have to be
 * in the cache first, because both the sprite and its animation are made by looking them up by
 * name.
 */
#include "DemoWalker.h"

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Sprite.h"

namespace leapling {

namespace {

using namespace engine;

constexpr int SIDE = 8;

const std::vector<std::string> STRIDE = {
    "..oooo..", ".oyyyyo.", "oyykykyo", "oyyyyyyo", "oyrrrryo", ".oyyyyo.", ".o....o.", "oo....oo",
};
const std::vector<std::string> STEP = {
    "..oooo..", ".oyyyyo.", "oyykykyo", "oyyyyyyo", "oyrrrryo", ".oyyyyo.", "..o..o..", "..oo.oo.",
};

// A symbol without a case, such as the '.' in the maps, gives 0: a zero alpha byte, so that pixel
// is transparent.
uint32_t colourOf(char symbol) {
    switch (symbol) {
        case 'o':
            return 0xff202020;
        case 'y':
            return 0xff30c8f0;
        case 'k':
            return 0xff000000;
        case 'r':
            return 0xff3030d0;
        default:
            return 0;
    }
}

// A 16 x 8 sheet: the stride upright on the left, the step turned a quarter clockwise on the right.
Texture* walkerSheet() {
    std::vector<uint32_t> pixels(2 * SIDE * SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Rows are 16 pixels wide, so y * 2 * SIDE starts row y and adding SIDE moves to the
            // right half. For x = 0, y = 0 the right half takes STEP[7][0], the upright picture's
            // bottom left corner.
            pixels[y * 2 * SIDE + x] = colourOf(STRIDE[y][x]);
            // Stored turned: the upright image's left column is the stored top row.
            pixels[y * 2 * SIDE + SIDE + x] = colourOf(STEP[SIDE - 1 - x][y]);
        }
    }
    return Texture::createFromPixels(2 * SIDE, SIDE, pixels);
}

}  // namespace

Sprite* createDemoWalker() {
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    Texture* sheet = walkerSheet();
    const Size size(SIDE, SIDE);
    frames.addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, SIDE, SIDE), false, Vec2::ZERO, size),
                          "demo_walk_1");
    // The flag true marks this frame as stored turned. It has to agree with how walkerSheet()
    // filled the right half, or the step would show lying on its side.
    frames.addSpriteFrame(SpriteFrame::create(sheet, Rect(SIDE, 0, SIDE, SIDE), true, Vec2::ZERO, size),
                          "demo_walk_2");
    Sprite* walker = Sprite::createWithSpriteFrameName("demo_walk_1");
    Animation* walk = Animation::createWithSpriteFrames(
        {frames.getSpriteFrameByName("demo_walk_1"), frames.getSpriteFrameByName("demo_walk_2")}, 0.2f);
    walker->runAction(RepeatForever::create(Animate::create(walk)));
    return walker;
}

}  // namespace leapling
