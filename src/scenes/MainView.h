#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine
class MainScene;

// The first page of the main scene: the title, play (to the level select), settings, and one
// button per sharing target. A sharing button opens the target's address; the first use of each
// target grants its money reward once, and its reward label is hidden from the next build on.
//
// `scene` owns the view (as its parent) and outlives it.
class MainView : public engine::Layer {
public:
    static MainView* createLayer(MainScene* scene);

    void menuPlayCallback(engine::Ref* sender);
    void menuSettingsCallback(engine::Ref* sender);
    void menuShareCallback(engine::Ref* sender, int index);
    void setKeyboardEnabled(bool enabled);

    // Play, the sharing buttons in order, then settings; also the order of the keyboard.
    engine::Menu* getMenu() const { return menu; }
    // One per sharing target; null where the font is missing.
    const std::vector<engine::Label*>& getRewardLabels() const { return rewardLabels; }

protected:
    explicit MainView(MainScene* owner) : scene(owner) {}
    bool init() override;
    // `playTop` is the top edge of the play button when chosen, which the title must clear.
    void addTitle(float playTop);
    void addSharingButtons();

    MainScene* scene;
    engine::Menu* menu = nullptr;
    std::vector<engine::Label*> rewardLabels;
};
