#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "scenes/SettingsLayout.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class MenuItemLabel;
class MenuItemSprite;
class ScrollView;
}  // namespace engine

// The settings page of the main scene: under a heading, a centred column of labelled rows (the
// music and effects switches with their volumes, fullscreen where the platform has a window,
// the touch buttons, the language and, where keys can be bound, a page of controls) beside the
// credits, which scroll by from the bottom to the top of their own frame each time the page is
// opened. Every choice is stored at once.
class SettingsView : public engine::Layer {
public:
    static SettingsView* createLayer();

    // Restarts the credits from the top.
    void showPage();
    // The music switch stops and restarts the menu music.
    void toggleMusicCallback(engine::Ref* sender);
    void toggleFxCallback(engine::Ref* sender);
    void setKeyboardEnabled(bool enabled);
    // Back from the controls page to the column; false when the column is shown already.
    bool closeControls();
    // Keeps the fullscreen row true to the window (F11 switches it from anywhere).
    void update(float dt) override;

    engine::MenuItemSprite* getMusicButton() const { return musicButton; }
    engine::MenuItemSprite* getFxButton() const { return fxButton; }
    float getScrollHeight() const { return scrollHeight; }
    engine::ScrollView* getScrollView() const { return scrollView; }
    // The menu that takes the keys now: the column's, or the controls page's while it is open.
    engine::Menu* getMenu() const;
    const SettingsLayout& getLayout() const { return layout; }
    engine::Label* getHeading() const { return heading; }

    // The column's buttons by what they do (null when the platform lacks the row).
    engine::MenuItem* getMusicDown() const { return musicDown; }
    engine::MenuItem* getMusicUp() const { return musicUp; }
    engine::MenuItem* getFxDown() const { return fxDown; }
    engine::MenuItem* getFxUp() const { return fxUp; }
    engine::Label* getMusicVolumeLabel() const { return musicVolumeLabel; }
    engine::Label* getFxVolumeLabel() const { return fxVolumeLabel; }
    engine::MenuItemLabel* getFullscreenButton() const { return fullscreenButton; }
    engine::MenuItemLabel* getTouchButtonsButton() const { return touchButtonsButton; }
    engine::MenuItemLabel* getLanguageButton() const { return languageButton; }
    engine::MenuItemLabel* getControlsButton() const { return controlsButton; }
    // The controls page: one keyboard and one controller button per action, then reset.
    bool isShowingControls() const;
    const std::vector<engine::MenuItemLabel*>& getKeyButtons() const { return keyButtons; }
    const std::vector<engine::MenuItemLabel*>& getPadButtons() const { return padButtons; }
    engine::MenuItemLabel* getResetButton() const { return resetButton; }

protected:
    SettingsView() = default;
    bool init() override;
    void addHeading();
    void addColumn();
    void addVolumeRow(int row, bool music);
    void addChoiceRow(int row, const std::string& labelKey, engine::MenuItemLabel*& button,
                      const std::function<void()>& onPress);
    engine::Label* addRowLabel(engine::Node* parent, int row, const std::string& text);
    void fitLabels();
    void addCredits();
    void addControlsPage();
    void showControls();
    void refreshTexts();
    void changeMusicVolume(int steps);
    void changeFxVolume(int steps);
    void nextLanguage();
    float rowY(int row) const;

    SettingsLayout layout;
    engine::Label* heading = nullptr;
    engine::MenuItemSprite* musicButton = nullptr;
    engine::MenuItemSprite* fxButton = nullptr;
    engine::MenuItem* musicDown = nullptr;
    engine::MenuItem* musicUp = nullptr;
    engine::MenuItem* fxDown = nullptr;
    engine::MenuItem* fxUp = nullptr;
    engine::Label* musicVolumeLabel = nullptr;
    engine::Label* fxVolumeLabel = nullptr;
    engine::MenuItemLabel* fullscreenButton = nullptr;
    engine::MenuItemLabel* touchButtonsButton = nullptr;
    engine::MenuItemLabel* languageButton = nullptr;
    engine::MenuItemLabel* controlsButton = nullptr;
    float scrollHeight = 0;
    engine::ScrollView* scrollView = nullptr;
    engine::Node* column = nullptr;
    engine::Menu* menu = nullptr;
    engine::Node* controlsPage = nullptr;
    engine::Menu* controlsMenu = nullptr;
    std::vector<engine::MenuItemLabel*> keyButtons;
    std::vector<engine::MenuItemLabel*> padButtons;
    engine::MenuItemLabel* resetButton = nullptr;
    bool keyboardEnabled = false;
    bool shownFullscreen = false;
    // Each row's label and the leftmost control of its row, which the label must stay clear of.
    std::vector<std::pair<engine::Label*, engine::Node*>> rowLabels;
};
