/*
 * Maps names to animations in one shared instance. Adding under a known name replaces the entry,
 * adding null leaves the map as it was, and looking up an unknown name gives null.
 */
#include "engine/assets/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache instance;
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) _animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

void AnimationCache::removeAll() { _animations.clear(); }

}  // namespace engine
