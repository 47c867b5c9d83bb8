/*
 * Plays the frames of an Animation on a sprite by turning the interval's progress t into a frame
 * index. startWithTarget() notes the sprite and the frame it shows, update() swaps frames, and
 * stop() may put the noted frame back. On a target that is not a sprite the action only lets its
 * time pass.
 */
#include <algorithm>
#include <cmath>

#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* animate = new Animate();
    // update() divides by the frame count, so an animation without frames is refused here.
    const bool valid = animation && !animation->getFrames().empty();
    if (valid) {
        animate->_animation = animation;
        animate->initWithDuration(animation->getDuration());
    }
    return autoreleased(animate, valid);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 matches no index, so the first update() of every run sets a frame.
    _lastFrame = -1;
    _sprite = dynamic_cast<Sprite*>(target);
    if (!_sprite) log("Animate", "the target is not a sprite; nothing to animate");
    _originalFrame = _sprite ? _sprite->getSpriteFrame() : nullptr;
}

void Animate::update(float t) {
    Sprite* sprite = _target ? _sprite : nullptr;
    if (!sprite) return;
    const auto& frames = _animation->getFrames();
    const size_t count = frames.size();
    const size_t units = count * std::max(1u, _animation->getLoops());
    // Frame i of a loop shows during [i, i + 1) units of time; t = 1 holds the last frame.
    const size_t unit = std::min(units - 1, static_cast<size_t>(std::floor(t * static_cast<float>(units))));
    // With 4 frames and 2 loops there are 8 units: t = 0.6 gives unit 4, frame 0 of the second
    // loop, and t = 1 is held at unit 7, frame 3.
    const int frame = static_cast<int>(unit % count);
    if (frame == _lastFrame) return;
    _lastFrame = frame;
    sprite->setSpriteFrame(frames[static_cast<size_t>(frame)].get());
}

void Animate::stop() {
    Sprite* sprite = _target ? _sprite : nullptr;
    // This comes before the base stop(), which clears _target.
    if (sprite && _animation->getRestoreOriginalFrame() && _originalFrame)
        sprite->setSpriteFrame(static_cast<SpriteFrame*>(_originalFrame.get()));
    _sprite = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const { return Animate::create(_animation.get()); }

}  // namespace engine
