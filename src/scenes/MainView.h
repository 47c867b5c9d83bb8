#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine
class MainScene;

// The first page of the main scene: the title, play (to the level select), settings, one button
// per sharing target and the money saved. A sharing button opens the target's address; the first
// use of each target grants its money reward once: the reward flies into the balance and the
// target's reward label goes away.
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
    // The game's logo (or its name, without the logo art) above play.
    engine::Node* getTitle() const { return title; }
    // The saved money shown in the top-left corner; null where the font is missing.
    engine::Label* getBalanceLabel() const { return balanceLabel; }

protected:
    explicit MainView(MainScene* owner) : scene(owner) {}
    bool init() override;
    // `playTop` is the top edge of the play button when chosen, which the title must clear.
    void addTitle(float playTop);
    // The column upwards from `bottom` in the corner group; returns the next free height.
    void addSharingButtons(float bottom);
    float placeInCorner(engine::MenuItemSprite* button, float bottom);
    void addBalance();
    void showBalance();
    void showReward(int index, int amount);

    MainScene* scene;
    engine::Menu* menu = nullptr;
    engine::Node* corner = nullptr;  // the bottom-right group of the sharing column and settings
    std::vector<engine::Label*> rewardLabels;
    std::vector<engine::MenuItemSprite*> shareButtons;  // null where the icon is missing
    engine::Node* title = nullptr;
    engine::Label* balanceLabel = nullptr;
    engine::Sprite* balanceIcon = nullptr;
};
