#include "scenes/MainView.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "progress/Gamedata.h"
#include "scenes/ButtonLook.h"
#include "scenes/MainScene.h"
#include "scenes/TextBacking.h"
#include "util/Utility.h"

MainView* MainView::createLayer(MainScene* scene) {
    auto* view = new MainView(scene);
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool MainView::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const Constants& names = Constants::getInstance();
    const int offset = Constants::getOffset();
    // One menu for all buttons, so the keys walk play, the sharing targets and settings.
    menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu, 2);
    engine::MenuItemSprite* play =
        Utility::addSpriteButton(names.playButtonSprite, engine::Vec2(0.5f * vs.width, 0.5f * vs.height),
                                 [this](engine::Ref* sender) { menuPlayCallback(sender); });
    tintSelectedImage(play);
    menu->addChild(play);
    addTitle(play == nullptr ? 0 : chosenTop(play));
    addSharingButtons();
    engine::MenuItemSprite* settings = Utility::addSpriteButton(
        names.settingsButtonSprite,
        engine::Vec2(vs.width - static_cast<float>(offset), static_cast<float>(offset / 2)),
        [this](engine::Ref* sender) { menuSettingsCallback(sender); });
    tintSelectedImage(settings);
    menu->addChild(settings);
    return true;
}

void MainView::addTitle(float playTop) {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    MainSceneConfig* config = GameConfig::getInstance().getMainSceneConfig();
    engine::Label* title =
        Utility::addLabel(Localization::getLocalizedString(config->title), Constants::getInstance().titleFont,
                          static_cast<float>(Constants::getOffset()), config->font_color);
    if (title == nullptr) return;
    const float width = title->getContentSize().width;
    float scale = 1;
    if (width > vs.width) scale = 0.9f * vs.width / width;
    title->setScale(scale);
    // The play art is taller than a tenth of the screen, so at 0.6 of the height the title's
    // descenders ran into it; it stands on the button's top edge instead where they would meet.
    const float gap = 0.1f * static_cast<float>(Constants::getOffset());
    title->setPosition(0.5f * vs.width - 0.5f * width * scale, std::max(0.6f * vs.height, playTop + gap));
    title->setAlignment(engine::TextHAlignment::CENTER);
    addChild(title, 2);
}

void MainView::addSharingButtons() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const int offset = Constants::getOffset();
    const std::string fontColor = GameConfig::getInstance().getMainSceneConfig()->font_color;
    const std::vector<SharingConfig> targets = GameConfig::getInstance().getSharingconfig();
    for (size_t i = 0; i < targets.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::MenuItemSprite* button = Utility::addSpriteButton(
            targets[i].icon, engine::Vec2::ZERO,
            [this, index](engine::Ref* sender) { menuShareCallback(sender, index); });
        engine::Label* label =
            Utility::addLabel(Localization::getLocalizedString(targets[i].title),
                              Constants::getInstance().font1, 0.25f * static_cast<float>(offset), fontColor);
        rewardLabels.push_back(label);
        if (button == nullptr) continue;
        const engine::Size size = button->getContentSize();
        const engine::Vec2 position(
            vs.width - static_cast<float>(offset),
            size.height * static_cast<float>(index + 1) + static_cast<float>(offset / 2));
        button->setPosition(position);
        tintSelectedImage(button);
        menu->addChild(button);
        if (label == nullptr) continue;
        label->setPosition(position.x - 0.6f * size.width - label->getContentSize().width,
                           position.y - 0.25f * size.height);
        addTextBacking(label, 0.05f * static_cast<float>(offset));
        label->setVisible(!Gamedata::getInstance().getSharingReward(targets[i].title));
        addChild(label, 2);
    }
}

void MainView::menuPlayCallback(engine::Ref*) { scene->showPage(LEVEL_SELECT); }

void MainView::menuSettingsCallback(engine::Ref*) { scene->showPage(SETTINGS); }

void MainView::menuShareCallback(engine::Ref*, int index) {
    const std::vector<SharingConfig> targets = GameConfig::getInstance().getSharingconfig();
    if (index < 0 || static_cast<size_t>(index) >= targets.size()) return;
    const SharingConfig& target = targets[static_cast<size_t>(index)];
    // Only an address that was opened earns the reward.
    engine::Application* application = engine::Application::getInstance();
    if (application == nullptr || !application->openURL(target.url)) return;
    Gamedata& data = Gamedata::getInstance();
    if (data.getSharingReward(target.title)) return;
    // A target without a reward in the file grants nothing rather than taking money away.
    data.grantSharingReward(target.title, std::max(0, target.reward));
}

void MainView::setKeyboardEnabled(bool enabled) {
    if (enabled) {
        enableKeyboardSelection(menu);
    } else {
        menu->setKeyboardEnabled(false);
    }
}
