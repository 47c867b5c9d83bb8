#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class ParallaxScroller;
}  // namespace engine
class Weather;

// The layer behind a level or the menu: endlessly scrolling images, each layer at its own speed
// (parallax), and for some levels a weather effect in front of them.
//
// parallaxNode and weather are the layer's children; the pointers do not own them.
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
    // The weather named by the level's particle value (its world's when it names none): "snow",
    // "rain", or one of level/Weather's kinds; any other value shows nothing.
    void addParticles(int world, int level);
    // The level's play layer, whose movement (the camera's, reversed) drifts the weather.
    void followCamera(const engine::Node* playLayer) { camera = playLayer; }

    // Scrolls every image left by its ratio and moves the weather on; the owner calls it once a
    // frame while it plays.
    void update(float dt) override;

    engine::ParallaxScroller* getParallaxNode() const { return parallaxNode; }
    // The light weather, if the level has such; null otherwise (snow and rain included).
    Weather* getWeather() const { return weather; }

protected:
    BackgroundNode() = default;
    static BackgroundNode* createEmpty();

private:
    engine::ParallaxScroller* parallaxNode = nullptr;
    Weather* weather = nullptr;            // a child; not owning
    const engine::Node* camera = nullptr;  // the level's play layer, which outlives the background
};
