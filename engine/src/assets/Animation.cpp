#include "engine/assets/Animation.h"

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    auto* animation = new Animation();
    // A frame name the cache lacked arrives as null; the animation never shows an empty frame.
    for (SpriteFrame* frame : frames) {
        if (frame) animation->_frames.emplace_back(frame);
    }
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    animation->autorelease();
    return animation;
}

}  // namespace engine
