#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/input/KeyCode.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "support/TestSupport.h"

namespace engine {
class MenuItem;
class MenuItemSprite;
class Node;
class Scene;
}  // namespace engine
class GameScene;

// The shipped content loaded as the boot scene loads it, on a 480 x 320 screen (the small
// images, tile unit 32), with the saved progress in a fresh folder and an application object
// that records the addresses it is asked to open instead of opening them.
class MenuHarness : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The same content in a window of `window` pixels, with the design size, image set and tile
    // unit the application would choose for it. For fixtures whose SetUp picks the window.
    void setUpWindow(const engine::Size& window);
    // Folders searched before the shipped resources, for fixtures that replace some of them.
    virtual std::vector<std::string> searchPathsBefore() const { return {}; }

    // Runs the scene as the director's first scene.
    void run(engine::Scene* scene);
    // Frames of the director's fixed 1/60 s step.
    void step(int frames = 1);
    // A finger down and up on the item's centre.
    void tap(const engine::Node* item);
    void tapAt(float x, float y);
    void press(engine::KeyCode key);
    // The name of the running scene ("boot", "main", "level").
    std::string runningSceneName() const;
    // Starts a level with its card and steps until the card has handed over.
    GameScene* playLevel(int world, int level);
    // True when the item's normal image is the named sprite frame.
    static bool showsFrame(const engine::MenuItemSprite* item, const std::string& frame);
    // Lines of the audio request log that start with prefix.
    static int audioRequests(const std::string& prefix);

    testing_support::TempDir data;
    std::unique_ptr<GameApplication> application;
};

// Every node below root (root included) that is a T, in child order.
template <typename T>
void collect(engine::Node* root, std::vector<T*>& found) {
    if (root == nullptr) return;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (engine::Node* child : root->getChildren()) collect(child, found);
}
