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
    const bool valid = animation && !animation->getFrames().empty();
    if (valid) {
        animate->_animation = animation;
        animate->initWithDuration(animation->getDuration());
    }
    return autoreleased(animate, valid);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _lastFrame = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) log("Animate", "the target is not a sprite; nothing to animate");
    _originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite) return;
    const auto& frames = _animation->getFrames();
    const size_t count = frames.size();
    const size_t units = count * std::max(1u, _animation->getLoops());
    // Frame i of a loop shows during [i, i + 1) units of time; t = 1 holds the last frame.
    const size_t unit = std::min(units - 1, static_cast<size_t>(std::floor(t * static_cast<float>(units))));
    const int frame = static_cast<int>(unit % count);
    if (frame == _lastFrame) return;
    _lastFrame = frame;
    sprite->setSpriteFrame(frames[static_cast<size_t>(frame)].get());
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _animation->getRestoreOriginalFrame() && _originalFrame)
        sprite->setSpriteFrame(static_cast<SpriteFrame*>(_originalFrame.get()));
    ActionInterval::stop();
}

Animate* Animate::clone() const { return Animate::create(_animation.get()); }

}  // namespace engine
