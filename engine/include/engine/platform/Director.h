#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Node;
class Renderer;
class Scene;

// How the design resolution maps onto the screen. The numbers are the values the game's
// configuration uses.
enum class ResolutionPolicy : int {
    EXACT_FIT = 0,
    NO_BORDER = 1,
    SHOW_ALL = 2,
    FIXED_HEIGHT = 3,  // the design height fills the screen; the visible width follows the aspect
    FIXED_WIDTH = 4,   // the design width fills the screen; the visible height follows the aspect
};

// Owns the running scene and steps it at a fixed frame interval. The frame size is the window
// (or offscreen surface) in pixels; the design resolution is the space nodes live in.
class Director {
public:
    static Director& getInstance();

    // Screen.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return _frameSize; }
    // Ignored unless both sides are positive. Under FIXED_HEIGHT / FIXED_WIDTH the free side
    // follows the frame's aspect, so the design size (and the win size) reads back adjusted and
    // equals the visible size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const { return _designSize; }
    // Where the design area lands in the frame, in pixels (top-left origin). Under SHOW_ALL it is
    // letter-boxed inside the frame; under NO_BORDER it overhangs it.
    Rect getViewportRect() const;
    // Points to pixels: frame size / design size along the fitted axis.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }
    float getContentScaleFactor() const { return _contentScaleFactor; }
    // Screen pixel (origin top-left) to design point (origin bottom-left, y up).
    Vec2 convertToGL(const Vec2& pixel) const;

    // Timing. The frame loop always steps by the animation interval.
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    uint64_t getTotalFrames() const { return _totalFrames; }

    // Scenes. runWithScene starts the first scene; replaceScene swaps in the next mainLoopStep
    // (after its actions and updates), or, through a fade of `fadeSeconds`, fades the old scene
    // out to black over the first half, swaps, and fades the new one in over the second half.
    // At the swap the new scene enters and the old one exits and is cleaned up.
    void runWithScene(Scene* scene);
    // A node drawn over every scene and kept across scene changes (a short notice to the
    // player); null removes it.
    void setOverlay(Node* node);
    Node* getOverlay() const { return _overlay.get(); }
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, float fadeSeconds);
    Scene* getRunningScene() const { return _runningScene.get(); }
    bool isSendCleanupToScene() const { return true; }
    bool isInTransition() const { return _transitionTime > 0 || _pendingScene; }
    // True from replaceScene until the new scene has taken the old one's place.
    bool isLeavingScene() const { return _pendingScene != nullptr; }

    // One fixed step: input already delivered, then actions, scheduled updates, scene swaps,
    // and the autorelease pool is drained. Does nothing while the frame loop is stopped.
    void mainLoopStep();
    // Draw the running scene (and a transition's fade) with the renderer, between the
    // renderer's beginFrame() and endFrame().
    void drawScene(Renderer& renderer);
    // Opacity of the black fade drawn over the scene (0 outside a transition).
    uint8_t getTransitionFadeOpacity() const;

    // Scheduled nodes (Node::scheduleUpdate); internal.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);

    // Ends the process's frame loop at the end of this frame (the launcher watches it).
    void end() { _endRequested = true; }
    bool isEndRequested() const { return _endRequested; }

    // Back to a fresh state (no scene, default sizes); for tests and shutdown.
    void reset();

private:
    Director() = default;
    void setNextScene();
    void advanceTransition(float dt);
    void updateScheduled(float dt);
    void recomputeScale();

    Size _frameSize{1280, 720};
    Size _requestedDesignSize{1280, 720};  // as the game asked; _designSize follows the policy
    Size _designSize{1280, 720};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    float _scaleX = 1, _scaleY = 1;
    float _contentScaleFactor = 1;
    double _animationInterval = 1.0 / 60;
    bool _animating = true;
    bool _endRequested = false;
    uint64_t _totalFrames = 0;

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _pendingScene;
    RefPtr<Node> _overlay;
    float _transitionTime = 0;      // remaining seconds of the fade
    float _transitionDuration = 0;  // whole fade, out then in
    bool _transitionSwapped = false;
    bool _sceneSwapped = false;  // this step: the textures only the cache holds can go
    std::vector<Node*> _scheduled;  // not owning: nodes unschedule on cleanup
    bool _updatingScheduled = false;
};

}  // namespace engine
