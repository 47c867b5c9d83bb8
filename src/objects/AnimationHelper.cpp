/*
 * Turns lists of sprite frame names into animations in the engine's shared AnimationCache, and
 * later builds playable actions from that cache by name. initAnimations has to run first for a
 * character: it fills the cache and returns the map from tag to animation name that callers then
 * pass back in. The class keeps no state of its own, so the cached name is the only link between
 * the two halves.
 */
#include "objects/AnimationHelper.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"

namespace {

struct TagKey {
    AnimationHelper::AnimationTagEnum tag;
    const char* key;
};

// Drives both keyForTag and initAnimations, so a new tag needs a row here or it gets neither a key
// nor a mapped name.
constexpr TagKey tagKeys[] = {
    {AnimationHelper::IDLE_LEFT, "idle_left"},
    {AnimationHelper::IDLE_RIGHT, "idle_right"},
    {AnimationHelper::JUMP_LEFT_DOWN, "jump_left_down"},
    {AnimationHelper::JUMP_LEFT_UP, "jump_left_up"},
    {AnimationHelper::JUMP_RIGHT_DOWN, "jump_right_down"},
    {AnimationHelper::JUMP_RIGHT_UP, "jump_right_up"},
    {AnimationHelper::WALK_LEFT, "walk_left"},
    {AnimationHelper::WALK_RIGHT, "walk_right"},
    {AnimationHelper::ATTACK_LEFT, "attack_left"},
    {AnimationHelper::ATTACK_RIGHT, "attack_right"},
    {AnimationHelper::HIT_LEFT, "hit_left"},
    {AnimationHelper::HIT_RIGHT, "hit_right"},
    {AnimationHelper::LAND_LEFT, "land_left"},
    {AnimationHelper::LAND_RIGHT, "land_right"},
    {AnimationHelper::DEATH_LEFT, "death_left"},
    {AnimationHelper::DEATH_RIGHT, "death_right"},
    {AnimationHelper::SPIN_LEFT, "spin_left"},
    {AnimationHelper::SPIN_RIGHT, "spin_right"},
};

}  // namespace

std::string AnimationHelper::keyForTag(AnimationTagEnum tag) {
    for (const TagKey& entry : tagKeys) {
        if (entry.tag == tag) return entry.key;
    }
    // A tag without a row gives an empty string.
    return {};
}

AnimationHelper::AnimationMap AnimationHelper::initAnimations(const std::string& name,
                                                              const FrameLists& frames,
                                                              const FrameSeconds& seconds) {
    AnimationMap map;
    // With the name "bat", WALK_LEFT maps to "bat_walk_left" even if `frames` has no such list, so
    // a mapped name may be absent from the cache.
    for (const TagKey& entry : tagKeys) map[entry.tag] = name + "_" + entry.key;
    for (const auto& [key, list] : frames) {
        const auto delay = seconds.find(key);
        const float frameSeconds = delay != seconds.end() ? delay->second : defaultFrameSeconds;
        // A list without a single loaded frame gives null and is not registered; the action
        // getters then return null for its name.
        if (engine::Animation* animation = prepareVector(list, frameSeconds)) {
            engine::AnimationCache::getInstance().addAnimation(animation, name + "_" + key);
        }
    }
    return map;
}

engine::Animation* AnimationHelper::prepareVector(const std::vector<std::string>& frameNames, float delay) {
    std::vector<engine::SpriteFrame*> frames;
    for (const std::string& frameName : frameNames) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
        if (frame == nullptr) {
            // An empty frame would blank the sprite; leave it out and say which one.
            engine::log("animation",
                        "sprite frame '" + frameName + "' is not loaded; left out of the animation");
            continue;
        }
        frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    return engine::Animation::createWithSpriteFrames(frames, delay, 1);
}

engine::Action* AnimationHelper::getActionForTag(const std::string& animationName) {
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(animationName);
    if (animation == nullptr) return nullptr;
    // The repeat does not end by itself, so whoever runs the action must stop it.
    return engine::RepeatForever::create(engine::Animate::create(animation));
}

engine::Action* AnimationHelper::actionForTag(AnimationTagEnum tag, const std::string& animationName) {
    // The tag only decides whether the animation loops; which one plays depends on the name alone,
    // so the two must match.
    if (tag != DEATH_LEFT && tag != DEATH_RIGHT) return getActionForTag(animationName);
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(animationName);
    return animation != nullptr ? engine::Animate::create(animation) : nullptr;
}

engine::Action* AnimationHelper::blinkAnimation() {
    // Takes 0.2 seconds in all and ends on a fade in, so the figure is left visible.
    return engine::Sequence::create({engine::FadeOut::create(0.05f), engine::FadeIn::create(0.05f),
                                     engine::FadeOut::create(0.05f), engine::FadeIn::create(0.05f)});
}
