#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The first scene: the launch image while the common content loads (sheets, worlds and
// characters, saved progress, sounds), then, after three seconds or at the first touch, the
// main scene on its main view.
class BootScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    // The end of the waiting time.
    void menuPlayCallback(engine::Ref* sender);
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);

    engine::Sprite* getLaunchSprite() const { return launchSprite; }
    bool isMainSceneRequested() const { return mainSceneRequested; }

protected:
    BootScene() = default;
    ~BootScene() override = default;
    bool init() override;
    void addLaunchImage();
    // A strip of the launch image (`pixels`, one row or column) stretched to `size`.
    void addStrip(const engine::Rect& pixels, const engine::Vec2& anchor, const engine::Vec2& position,
                  const engine::Size& size);
    // Opens the main scene once: a touch at the end of the wait, or several touches, while the
    // first fade still runs must not start a second one.
    void openMainScene();

    engine::Sprite* launchSprite = nullptr;  // a child; not owning
    bool mainSceneRequested = false;
};
