#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The slides and fades of the menus and popups.
class UiAnimations {
public:
    // Replaces the running scene by `scene` behind a short fade.
    static void sceneTransition(engine::Scene* scene);
    static void levelinfoFadeInAnimation(engine::Node* first, engine::Node* second);
    static void levelInfoFadeOutAnimation(engine::Node* first, engine::Node* second);
    static void fadeIn(engine::Node* leaving, engine::Node* entering);
    static void fadeOut(engine::Node* leaving, engine::Node* entering);
};
