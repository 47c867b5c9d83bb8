/*
 * Checks how animations are built from frame lists and how the cache stores them by name. The
 * cache is a singleton, so the fixture empties it after each test and then drains the autorelease
 * pool, which keeps one test's entries out of the next.
 */
#include <gtest/gtest.h>

#include "engine/assets/AnimationCache.h"
#include "engine/assets/Texture.h"

namespace {

using engine::Animation;
using engine::AnimationCache;

class AnimationCacheTest : public ::testing::Test {
protected:
    void TearDown() override {
        AnimationCache::getInstance().removeAll();
        engine::AutoreleasePool::drain();
    }
};

// A frame name the sheet lacked arrives as null; the animation must not show an empty frame.
TEST_F(AnimationCacheTest, NullFramesAreLeftOutOfAnAnimation) {
    auto* texture = engine::Texture::createFromPixels(2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu));
    auto* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, 2, 2));
    Animation* animation = Animation::createWithSpriteFrames({frame, nullptr, frame}, 0.2f, 3);
    ASSERT_EQ(animation->getFrames().size(), 2u);
    // Two frames remain of the three given, so the length is 0.2 * 2 * 3 = 1.2 s; the null takes
    // up no time.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f * 2 * 3);
}

TEST_F(AnimationCacheTest, NamedAnimationsAreKeptAndReplaced) {
    auto& cache = AnimationCache::getInstance();
    Animation* first = Animation::createWithSpriteFrames({}, 0.1f);
    Animation* second = Animation::createWithSpriteFrames({}, 0.2f);
    cache.addAnimation(first, "hero_walk");
    EXPECT_EQ(cache.getAnimation("hero_walk"), first);
    cache.addAnimation(second, "hero_walk");
    engine::AutoreleasePool::drain();  // the cache holds its own reference
    // Drained of the pool's references, second lives on only through the cache, so this would read
    // a dead object if the cache kept a bare pointer.
    EXPECT_EQ(cache.getAnimation("hero_walk"), second);
    EXPECT_FLOAT_EQ(cache.getAnimation("hero_walk")->getDelayPerUnit(), 0.2f);
    cache.addAnimation(nullptr, "hero_idle");
    // Adding null under a new name leaves the lookup the same as for an unknown name.
    EXPECT_EQ(cache.getAnimation("hero_idle"), nullptr);
    cache.removeAnimation("hero_walk");
    EXPECT_EQ(cache.getAnimation("hero_walk"), nullptr);
}

}  // namespace
