#include "scenes/LevelSelectView.h"

#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "progress/Gamedata.h"
#include "scenes/ButtonLook.h"
#include "scenes/SceneFlow.h"
#include "util/Utility.h"

namespace {

// Tag of the page change, so it never stops the main scene's slides of the view.
constexpr int pageChangeTag = 0x4C53;
constexpr float pageFadeSeconds = 0.15f;
// Distance between neighbouring tiles, in tile widths.
constexpr float tilePitch = 1.2f;

bool isOverview(int page) { return page == LevelSelectView::_worldViewId; }

}  // namespace

LevelSelectView* LevelSelectView::createLayer() {
    auto* view = new LevelSelectView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool LevelSelectView::init() {
    if (!engine::Layer::init()) return false;
    page = _worldViewId;
    return true;
}

bool LevelSelectView::isWorldPage(int page) {
    return page >= 0 && page < _worldViewId && page < GameConfig::getInstance().getWorldCount();
}

void LevelSelectView::showPage(int newPage) {
    page = isWorldPage(newPage) ? newPage : _worldViewId;
    stopActionByTag(pageChangeTag);
    engine::Action* change = engine::Sequence::create(
        {engine::FadeOut::create(pageFadeSeconds), engine::CallFunc::create([this] { fadeIn(); })});
    change->setTag(pageChangeTag);
    runAction(change);
}

void LevelSelectView::fadeIn() {
    removeAllChildren();
    menu = nullptr;
    // The fade-out dimmed the whole page; the new content fades in.
    engine::Action* appear = engine::FadeIn::create(pageFadeSeconds);
    appear->setTag(pageChangeTag);
    runAction(appear);
    addTitle();
    showTiles();
}

void LevelSelectView::addTitle() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    engine::Label* title = Utility::addLabel("0", Constants::getInstance().subtitleFont,
                                             static_cast<float>(Constants::getOffset() / 2),
                                             GameConfig::getInstance().getMainSceneConfig()->font_color);
    if (title == nullptr) return;
    title->setPosition(vs.width / 15, vs.height - 1.7f * title->getContentSize().height);
    addChild(title, 11);
    title->setString(isOverview(page) ? Localization::getLocalizedString("worlds")
                                      : GameConfig::getInstance().getWorldConfig(page).name);
}

void LevelSelectView::showTiles() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    GameConfig& config = GameConfig::getInstance();
    Gamedata& data = Gamedata::getInstance();
    std::vector<std::string> icons;
    if (isOverview(page)) {
        for (const auto& [index, world] : config.getWorldOverview()) icons.push_back(world.level_select_icon);
    } else {
        for (const LevelConfig& level : config.getWorldConfig(page).levels)
            icons.push_back(level.level_select_icon);
    }
    menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);
    for (size_t i = 0; i < icons.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::Node* stars = engine::Node::create();
        stars->setVisible(false);
        addChild(stars);
        const bool unlocked =
            isOverview(page) ? data.isWorldUnlocked(index) : data.isLevelUnlocked(page, index);
        if (unlocked && !isOverview(page)) addStars(stars, index);
        engine::MenuItemSprite* button = Utility::addSpriteButton(
            unlocked ? icons[i] : Constants::getInstance().lockSprite, engine::Vec2::ZERO,
            [this, index](engine::Ref* sender) { menuTouchCallback(sender, index); });
        if (button == nullptr) continue;
        const engine::Size size = button->getContentSize();
        // Neighbours stand a little apart, so a chosen tile, grown about its centre, does not
        // slide under the next one.
        const float x = vs.width / 10 + size.width * (1 + tilePitch * static_cast<float>(index));
        button->setPosition(x, 0.5f * vs.height);
        stars->setPosition(x, 0.5f * vs.height - 0.5f * size.height);
        stars->setVisible(true);
        stars->runAction(engine::FadeIn::create(pageFadeSeconds));
        tintSelectedImage(button);
        menu->addChild(button);
    }
    if (keyboardEnabled) enableKeyboardSelection(menu);
}

void LevelSelectView::addStars(engine::Node* group, int level) {
    int earned[3] = {0, 0, 0};
    Gamedata::getInstance().getStarsForLevel(page, level, earned[0], earned[1], earned[2]);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* star = createStar();
        if (star == nullptr) return;
        const engine::Size size = star->getContentSize();
        star->setPosition(static_cast<float>(i - 1) * size.width, -size.height);
        star->setColor(earned[i] == 1 ? engine::Color3B::YELLOW : engine::Color3B::BLACK);
        group->addChild(star, 1);
    }
    group->setScale(0.5f);
}

engine::Sprite* LevelSelectView::createStar() {
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(Constants::getInstance().starSprite);
    if (star == nullptr) return nullptr;
    star->setScale(0.7f);
    star->setLocalZOrder(1);
    star->setColor(engine::Color3B::YELLOW);
    return star;
}

void LevelSelectView::menuTouchCallback(engine::Ref*, int index) {
    Gamedata& data = Gamedata::getInstance();
    if (isOverview(page)) {
        if (isWorldPage(index) && data.isWorldUnlocked(index)) showPage(index);
        return;
    }
    if (levelRequested || !data.isLevelUnlocked(page, index)) return;
    levelRequested = true;
    AudioPlayer::stopMusic();
    openLevel(page, index);
}

void LevelSelectView::setKeyboardEnabled(bool enabled) {
    keyboardEnabled = enabled;
    if (menu == nullptr) return;
    if (enabled) {
        enableKeyboardSelection(menu);
    } else {
        menu->setKeyboardEnabled(false);
    }
}
