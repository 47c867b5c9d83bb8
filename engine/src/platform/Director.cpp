#include "engine/platform/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::getInstance() {
    // Never destroyed: nodes released during static destruction still unschedule themselves.
    static auto* instance = new Director();
    return *instance;
}

void Director::mainLoopStep() {
    if (!_animating) return;
    const float dt = static_cast<float>(_animationInterval);
    ActionManager::getInstance().update(dt);
    updateScheduled(dt);
    if (_transitionDuration > 0) {
        advanceTransition(dt);
    } else if (_pendingScene) {
        setNextScene();
    }
    ++_totalFrames;
    AutoreleasePool::drain();
    // The scene that went took its images with it; the cache would keep them for good.
    if (_sceneSwapped) TextureCache::getInstance().removeUnusedTextures();
    _sceneSwapped = false;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (_runningScene) {
        replaceScene(scene);
        return;
    }
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::setOverlay(Node* node) {
    if (_overlay) {
        _overlay->onExit();
        _overlay->cleanup();
    }
    _overlay = node;
    if (!node) return;
    node->onEnter();
    node->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) { replaceScene(scene, 0); }

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    // Swapping the running scene for itself would clean up everything it runs.
    if (!scene || (scene == _runningScene.get() && !_pendingScene)) return;
    _pendingScene = scene;
    _transitionDuration = fadeSeconds > 0 ? fadeSeconds : 0;
    _transitionTime = _transitionDuration;
    _transitionSwapped = false;
}

void Director::advanceTransition(float dt) {
    // Sums of frame steps drift by a few ulps: a tenth of a millisecond never hides a frame.
    constexpr float TOLERANCE = 1e-4f;
    _transitionTime = std::max(0.0f, _transitionTime - dt);
    if (_transitionTime <= TOLERANCE) _transitionTime = 0;
    // The swap happens under full black, half way through.
    if (!_transitionSwapped && _transitionTime <= _transitionDuration / 2 + TOLERANCE) {
        _transitionSwapped = true;
        setNextScene();
    }
    if (_transitionTime <= 0) _transitionDuration = 0;
}

void Director::setNextScene() {
    // Sent back to the running scene before the swap (a change of mind during a fade): it goes
    // on as it was, rather than being cleaned up and entered again without its actions.
    if (_pendingScene == _runningScene) {
        _pendingScene = nullptr;
        return;
    }
    _sceneSwapped = true;
    RefPtr<Scene> previous = std::move(_runningScene);
    _runningScene = std::move(_pendingScene);
    _pendingScene = nullptr;
    if (previous) {
        previous->onExit();
        previous->cleanup();
    }
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

uint8_t Director::getTransitionFadeOpacity() const {
    if (_transitionDuration <= 0) return 0;
    const float half = _transitionDuration / 2;
    const float elapsed = _transitionDuration - _transitionTime;
    const float darkness = _transitionSwapped ? _transitionTime / half : elapsed / half;
    return static_cast<uint8_t>(std::clamp(darkness, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Director::drawScene(Renderer& renderer) {
    if (_runningScene) renderer.visit(_runningScene.get());
    const uint8_t fade = getTransitionFadeOpacity();
    if (fade != 0) {
        renderer.drawSolidRect(Rect(getVisibleOrigin(), getVisibleSize()), AffineTransform::identity(),
                               Color4B(0, 0, 0, fade));
    }
    if (_overlay) renderer.visit(_overlay.get());
}

void Director::scheduleUpdate(Node* node) {
    if (std::find(_scheduled.begin(), _scheduled.end(), node) == _scheduled.end()) _scheduled.push_back(node);
}

void Director::unscheduleUpdate(Node* node) {
    auto it = std::find(_scheduled.begin(), _scheduled.end(), node);
    if (it == _scheduled.end()) return;
    // During the update loop a hole keeps the indices of the others valid.
    if (_updatingScheduled) {
        *it = nullptr;
    } else {
        _scheduled.erase(it);
    }
}

void Director::updateScheduled(float dt) {
    _updatingScheduled = true;
    // Nodes scheduled during this loop start with the next frame.
    const size_t count = _scheduled.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = _scheduled[i];
        if (!node || !node->isRunning() || node->isPaused()) continue;
        RefPtr<Node> keepAlive(node);  // its update may remove it from the scene
        node->update(dt);
    }
    _updatingScheduled = false;
    std::erase(_scheduled, nullptr);
}

void Director::reset() {
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    _runningScene = nullptr;
    _pendingScene = nullptr;
    setOverlay(nullptr);
    _transitionTime = _transitionDuration = 0;
    _transitionSwapped = false;
    _scheduled.clear();
    ActionManager::getInstance().removeAllActions();
    _frameSize = _requestedDesignSize = _designSize = Size(1280, 720);
    _policy = ResolutionPolicy::SHOW_ALL;
    _scaleX = _scaleY = 1;
    _contentScaleFactor = 1;
    _animationInterval = 1.0 / 60;
    _animating = true;
    _endRequested = false;
    _totalFrames = 0;
    // A key held in one run of the director must not walk the player of the next.
    EventDispatcher::getInstance().forgetInputState();
}

}  // namespace engine
