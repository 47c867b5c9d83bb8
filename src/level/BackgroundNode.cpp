/*
 * Builds the scrolling backdrop of a level or the menu and moves it on each frame. Both public
 * factories start from createEmpty and hand their images and ratios to addParallaxBackground; a
 * level then gets its weather from addParticles. update drives whichever of the two parts exist,
 * so a node without them is still valid to update.
 */
#include "level/BackgroundNode.h"

#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/ParallaxScroller.h"
#include "engine/scene/Sprite.h"
#include "level/Weather.h"

namespace {

// Matched to the menu's images by position: a fifth image would have no ratio and be left out.
const std::vector<float> menuRatios = {0.05f, 0.1f, 0.1f, 0.05f};
// Scroll speed of every layer before its ratio: leftwards, in the scroller's units.
const engine::Vec2 scrollVelocity(-10, 0);

}  // namespace

// The node is handed over autoreleased, so a caller that keeps it must add it to a parent or
// retain it.
BackgroundNode* BackgroundNode::createEmpty() {
    auto* node = new BackgroundNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

BackgroundNode* BackgroundNode::createWithWorldAndLevelId(int world, int level) {
    BackgroundNode* node = createEmpty();
    if (node == nullptr) return nullptr;
    GameConfig& config = GameConfig::getInstance();
    // Asking the catalogue for a world it lacks would add an empty one to it.
    if (world < 0 || world >= config.getWorldCount()) {
        engine::log("background", "json/worlds.json: no world " + std::to_string(world) + "; no background");
        // An empty node rather than null: the caller can add and update it as usual.
        return node;
    }
    const WorldConfig worldConfig = config.getWorldConfig(world);
    node->addParallaxBackground(config.getBackgroundSprites(world), worldConfig.background.parallax_ratio,
                                "json/worlds.json: " + worldConfig.name);
    node->addParticles(world, level);
    return node;
}

BackgroundNode* BackgroundNode::createWithBackgrounds() {
    BackgroundNode* node = createEmpty();
    if (node == nullptr) return nullptr;
    node->addParallaxBackground(GameConfig::getInstance().getMainSceneConfig()->backgrounds, menuRatios,
                                "json/gameconfig.json: ui/mainscene/backgrounds");
    return node;
}

void BackgroundNode::addParallaxBackground(const std::vector<std::string>& images,
                                           const std::vector<float>& ratios, const std::string& source) {
    // Meant to run once per node: a second call would replace the pointer, and update would no
    // longer advance the first scroller.
    parallaxNode = engine::ParallaxScroller::create();
    addChild(parallaxNode);
    size_t count = images.size();
    // Surplus ratios are ignored without a log line; only missing ones shorten the list.
    if (ratios.size() < count) {
        engine::log("background", source + ": more parallax images (" + std::to_string(images.size()) +
                                      ") than ratios (" + std::to_string(ratios.size()) +
                                      "); the images without a ratio are left out");
        count = ratios.size();
    }
    // The nearest image is at z -3 and each farther one a step behind it.
    const int n = static_cast<int>(count);
    // With four images, i - 2 - n gives z -6, -5, -4 and -3 from first to last.
    for (int i = 0; i < n; ++i) {
        const std::string& image = images[static_cast<size_t>(i)];
        const float ratio = ratios[static_cast<size_t>(i)];
        // Each group gets two sprites of the same frame, so that one can follow the other as they
        // scroll.
        parallaxNode->addInfiniteScrollGroup(engine::Sprite::createWithSpriteFrameName(image),
                                             engine::Sprite::createWithSpriteFrameName(image), i - 2 - n,
                                             engine::Vec2(ratio, 0), engine::Vec2::ZERO, engine::Vec2(1, 0));
    }
}

void BackgroundNode::update(float dt) {
    if (parallaxNode != nullptr) parallaxNode->advance(scrollVelocity, dt);
    // Until followCamera is called the weather gets a zero position and so no drift from the
    // camera.
    if (weather != nullptr) {
        // The play layer moves against the camera.
        weather->advance(dt, camera != nullptr ? -camera->getPosition() : engine::Vec2::ZERO);
    }
}
