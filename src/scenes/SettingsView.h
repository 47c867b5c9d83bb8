#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemSprite;
class ScrollView;
}  // namespace engine

// The settings page of the main scene: the music and effects switches and the credits, which
// scroll by from the bottom to the top each time the page is opened.
class SettingsView : public engine::Layer {
public:
    static SettingsView* createLayer();

    // Restarts the credits from the top.
    void showPage();
    // The music switch stops and restarts the menu music.
    void toggleMusicCallback(engine::Ref* sender);
    void toggleFxCallback(engine::Ref* sender);
    void setKeyboardEnabled(bool enabled);

    engine::MenuItemSprite* getMusicButton() const { return musicButton; }
    engine::MenuItemSprite* getFxButton() const { return fxButton; }
    float getScrollHeight() const { return scrollHeight; }
    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::Menu* getMenu() const { return menu; }

protected:
    SettingsView() = default;
    bool init() override;
    void addCredits();
    void addCreditsBacking(const engine::Size& visible);

    engine::MenuItemSprite* musicButton = nullptr;
    engine::MenuItemSprite* fxButton = nullptr;
    float scrollHeight = 0;
    engine::ScrollView* scrollView = nullptr;
    engine::Menu* menu = nullptr;
};
