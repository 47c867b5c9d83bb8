#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class ParallaxScroller;
}  // namespace engine

// The layer behind a level or the menu: endlessly scrolling images, each layer at its own speed
// (parallax), and for some levels a weather effect in front of them.
//
// parallaxNode is the layer's scrolling child; the pointer does not own it.
class BackgroundNode : public engine::Layer {
public:
    // The background of a level: its world's images and ratios and the level's particles.
    static BackgroundNode* createWithWorldAndLevelId(int world, int level);
    // The background of the menu: the main scene's images at fixed ratios, no particles.
    static BackgroundNode* createWithBackgrounds();

    // One endless scroll per image; the first image is the farthest back. An image without a
    // ratio is left out (logged once, naming source), so a short ratio list never breaks the
    // background.
    void addParallaxBackground(const std::vector<std::string>& images, const std::vector<float>& ratios,
                               const std::string& source = "background");
    // "snow" or "rain" by the level's particle value; any other value shows nothing.
    void addParticles(int world, int level);

    // Scrolls every image left by its ratio; the owner calls it once a frame while it plays.
    void update(float dt) override;

    engine::ParallaxScroller* getParallaxNode() const { return parallaxNode; }

protected:
    BackgroundNode() = default;
    static BackgroundNode* createEmpty();

private:
    engine::ParallaxScroller* parallaxNode = nullptr;
};
