/*
 * Builds the menu's first page around three anchors: play with the title above it, settings with
 * the sharing column in the bottom-right corner, and the balance in the top-left one. The layout
 * passes heights along: the top of the play button bounds the title, and each button put in the
 * corner returns where the next one starts. Presses either ask the owning scene for another page
 * or open a sharing target, whose reward goes into Gamedata first and then flies to the balance.
 * shareButtons and rewardLabels are filled in step, so one index into the configured targets finds
 * both.
 */
#include "scenes/MainView.h"

#include <algorithm>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "progress/Gamedata.h"
#include "scenes/MainScene.h"
#include "scenes/TextBacking.h"
#include "ui/ButtonLook.h"
#include "util/ScreenFrame.h"
#include "util/Utility.h"

namespace {

const char* const titleLogoFrame = "title_logo.png";
const char* const coinSound = "coin";

}  // namespace

// A view whose init fails is released at once and null is returned. Otherwise it comes back
// autoreleased, so the caller has to add it to a parent to keep it.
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
    const ScreenFrame frame = ScreenFrame::current();
    const Constants& names = Constants::getInstance();
    // One menu for all buttons, so the keys walk play, the sharing targets and settings.
    menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu, 2);
    engine::MenuItemSprite* play = Utility::addSpriteButton(
        names.playButtonSprite, engine::Vec2(0.5f * frame.visible.width, 0.5f * frame.visible.height),
        [this](engine::Ref* sender) { menuPlayCallback(sender); });
    // The tint comes before chosenTop and placeInCorner measure a button, because they take the
    // chosen look into account.
    tintSelectedImage(play);
    if (play != nullptr) play->setScale(frame.narrowScale);
    menu->addChild(play);
    addTitle(play == nullptr ? 0.5f * frame.visible.height : chosenTop(play));
    // The sharing column and settings stand in the bottom-right corner, the balance in the
    // top-left one; both keep the safe margin and shrink on narrow windows.
    corner = frame.cornerGroup(engine::Vec2(1, 0), frame.narrowScale);
    addChild(corner, 2);
    engine::MenuItemSprite* settings =
        Utility::addSpriteButton(names.settingsButtonSprite, engine::Vec2::ZERO,
                                 [this](engine::Ref* sender) { menuSettingsCallback(sender); });
    tintSelectedImage(settings);
    // The height above settings is where the sharing column begins; without a settings button the
    // column starts at the bottom edge.
    const float top = settings != nullptr ? placeInCorner(settings, 0) : 0;
    addSharingButtons(top);
    // Settings comes last in the keys' order, after the sharing targets.
    if (settings != nullptr) menu->addChild(settings);
    addBalance();
    return true;
}

// Puts a button against the right edge with its chosen look resting on `bottom`, and returns the
// height for the next one. In an area 800 wide, a 100 by 80 button that grows by 1.2 when chosen
// has half sizes 60 and 48. With `bottom` 0 its middle is at (740, 48), and the next button starts
// at 96 plus a tenth of the offset.
float MainView::placeInCorner(engine::MenuItemSprite* button, float bottom) {
    // Laid out in the corner group's space (the whole visible area) against the right edge,
    // room left for the chosen look; the button itself stays in the view's one menu, at the
    // place and scale the group gives that point.
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Size size = button->getContentSize();
    // A button without a selected image is measured at its plain size.
    const float grown = button->getSelectedImage() != nullptr ? button->getSelectedImage()->getScale() : 1;
    const float halfWidth = 0.5f * grown * size.width;
    const float halfHeight = 0.5f * grown * size.height;
    const engine::Vec2 place(visible.width - halfWidth, bottom + halfHeight);
    button->setScale(corner->getScale());
    // The button is no child of the group, so the group's position and scale are applied by hand
    // here.
    button->setPosition(corner->getPosition() + place * corner->getScale());
    // The result stays in the group's unscaled space. Scaling it here would scale the next
    // button's place twice.
    return bottom + 2 * halfHeight + 0.1f * static_cast<float>(Constants::getOffset());
}

void MainView::addTitle(float playTop) {
    const ScreenFrame frame = ScreenFrame::current();
    const float gap = 0.1f * static_cast<float>(Constants::getOffset());
    // The launch image's chunky logo: it reads on the sky and on a cloud alike.
    title = engine::Sprite::createWithSpriteFrameName(titleLogoFrame);
    // Without the logo art the game's name stands in as a label; without the font as well, `title`
    // stays null.
    if (title == nullptr) {
        MainSceneConfig* config = GameConfig::getInstance().getMainSceneConfig();
        auto* label = Utility::addLabel(Localization::getLocalizedString(config->title),
                                        Constants::getInstance().titleFont,
                                        static_cast<float>(Constants::getOffset()), config->font_color);
        if (label == nullptr) return;
        label->setAlignment(engine::TextHAlignment::CENTER);
        title = label;
    }
    const engine::Size size = title->getContentSize();
    // As wide as it can stand between the play button and the top of the safe area, at most
    // 0.7 of the width.
    const float room = std::max(gap, frame.safe.getMaxY() - playTop - gap);
    // The tighter of the two limits wins, so the proportions are kept. In a safe area 800 wide
    // with 120 of room, a 700 by 200 logo could be scaled by 0.8 for the width but only 0.6 for
    // the height, and gets 0.6.
    const float scale = std::min(0.7f * frame.safe.size.width / size.width, room / size.height);
    title->setScale(scale);
    // Anchored at its bottom middle, the title grows upwards and sideways from the gap above play,
    // whatever its scale.
    title->setAnchorPoint(engine::Vec2(0.5f, 0));
    title->setPosition(0.5f * frame.visible.width, playTop + gap);
    addChild(title, 2);
}

void MainView::addSharingButtons(float bottom) {
    const int offset = Constants::getOffset();
    const std::string fontColor = GameConfig::getInstance().getMainSceneConfig()->font_color;
    // The position of a target in this list is its index in shareButtons, in rewardLabels and in
    // menuShareCallback, so the order must be the same each time it is read.
    const std::vector<SharingConfig> targets = GameConfig::getInstance().getSharingconfig();
    for (size_t i = 0; i < targets.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::MenuItemSprite* button = Utility::addSpriteButton(
            targets[i].icon, engine::Vec2::ZERO,
            [this, index](engine::Ref* sender) { menuShareCallback(sender, index); });
        engine::Label* label =
            Utility::addLabel(Localization::getLocalizedString(targets[i].title),
                              Constants::getInstance().font1, 0.25f * static_cast<float>(offset), fontColor);
        // Both lists take an entry even when the label or button is null. Skipping one would shift
        // the later targets onto the wrong button and label.
        rewardLabels.push_back(label);
        shareButtons.push_back(button);
        if (button == nullptr) continue;
        tintSelectedImage(button);
        const float buttonBottom = bottom;
        // `bottom` moves on only for a button that exists, so a target without an icon leaves no
        // hole in the column.
        bottom = placeInCorner(button, bottom);
        menu->addChild(button);
        if (label == nullptr) continue;
        // Left of its button, in the corner group's space.
        const engine::Size size = button->getContentSize();
        // The slot from the old to the new height includes the spacing, so this middle lies half a
        // spacing above the button's own.
        const float centreY = 0.5f * (buttonBottom + bottom);
        // The label's position is its lower left corner. Its width is subtracted so that labels of
        // any length end at the same distance, 1.25 button widths, from the right edge.
        label->setPosition(engine::Director::getInstance().getVisibleSize().width - 1.25f * size.width -
                               label->getContentSize().width,
                           centreY - 0.5f * label->getContentSize().height);
        addTextBacking(label, 0.05f * static_cast<float>(offset));
        // The label announces a reward still to be had, so it starts hidden for a target whose
        // reward was granted before.
        label->setVisible(!Gamedata::getInstance().getSharingReward(targets[i].title));
        corner->addChild(label, 2);
    }
}

void MainView::addBalance() {
    const ScreenFrame frame = ScreenFrame::current();
    const float offset = static_cast<float>(Constants::getOffset());
    engine::Node* group = frame.cornerGroup(engine::Vec2(0, 1), frame.narrowScale);
    addChild(group, 2);
    balanceIcon = engine::Sprite::createWithSpriteFrameName(Constants::getInstance().hudMoneySprite);
    // A missing icon counts as zero wide and high, which lets the amount move left into its place.
    const float iconWidth = balanceIcon != nullptr ? balanceIcon->getContentSize().width : 0;
    const float iconHeight = balanceIcon != nullptr ? balanceIcon->getContentSize().height : 0;
    balanceLabel = Utility::addLabel(Utility::numberToString(Gamedata::getInstance().getPlayerTotalCash()),
                                     Constants::getInstance().font1, std::max(14.0f, 0.45f * offset),
                                     GameConfig::getInstance().getMainSceneConfig()->font_color);
    // The taller of icon and amount sets the row, and both are centred on it. With the top at 600,
    // a pad of 4 and a row of 30, the middle is at 581, so a label 20 high has its bottom at 571.
    const float rowHeight =
        std::max(iconHeight, balanceLabel != nullptr ? balanceLabel->getContentSize().height : 0);
    const float top = frame.visible.height;
    const float pad = 0.08f * offset;
    if (balanceIcon != nullptr) {
        balanceIcon->setPosition(pad + iconWidth / 2, top - pad - rowHeight / 2);
        group->addChild(balanceIcon, 3);
    }
    if (balanceLabel != nullptr) {
        balanceLabel->setPosition(2 * pad + iconWidth + 0.1f * offset,
                                  top - pad - rowHeight / 2 - balanceLabel->getContentSize().height / 2);
        addTextBacking(balanceLabel, pad);
        group->addChild(balanceLabel, 3);
    }
}

// Expects the reward to be in the store already and `index` to be a valid target. If the button,
// the balance label or the flying label is missing, the new balance is shown at once, without the
// flight or the sound.
void MainView::showReward(int index, int amount) {
    // "+30" rises from the button and flies into the balance, which then counts it, with the
    // coin's sound.
    engine::MenuItemSprite* button = shareButtons[static_cast<size_t>(index)];
    if (button == nullptr || balanceLabel == nullptr) {
        showBalance();
        return;
    }
    engine::Label* flying =
        Utility::addLabel("+" + Utility::numberToString(amount), Constants::getInstance().font1,
                          0.4f * static_cast<float>(Constants::getOffset()),
                          GameConfig::getInstance().getMainSceneConfig()->font_color);
    if (flying == nullptr) {
        showBalance();
        return;
    }
    flying->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addTextBacking(flying, 0.05f * static_cast<float>(Constants::getOffset()));
    // The button and the balance live under different parents with their own scales, so both
    // points go through world space into this view's space.
    const engine::Vec2 from =
        convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    // The balance label is placed by its lower left corner; half its size is added to aim at its
    // middle.
    const engine::Vec2 to = convertToNodeSpace(balanceLabel->getParent()->convertToWorldSpace(
        balanceLabel->getPosition() +
        engine::Vec2(balanceLabel->getContentSize().width / 2, balanceLabel->getContentSize().height / 2)));
    flying->setPosition(from);
    flying->setName("reward");
    addChild(flying, 4);
    // The order matters: the balance changes when the reward arrives after 0.6 seconds, and the
    // flying label removes itself last.
    flying->runAction(
        engine::Sequence::create({engine::MoveTo::create(0.6f, to), engine::CallFunc::create([this] {
                                      showBalance();
                                      AudioPlayer::playFx(coinSound);
                                  }),
                                  engine::RemoveSelf::create()}));
}

// Reads the whole sum from the store instead of adding an amount, so with two rewards in flight
// the first to land already shows both.
void MainView::showBalance() {
    if (balanceLabel == nullptr) return;
    balanceLabel->setString(Utility::numberToString(Gamedata::getInstance().getPlayerTotalCash()));
}

void MainView::menuPlayCallback(engine::Ref*) { scene->showPage(LEVEL_SELECT); }

void MainView::menuSettingsCallback(engine::Ref*) { scene->showPage(SETTINGS); }

void MainView::menuShareCallback(engine::Ref*, int index) {
    const std::vector<SharingConfig> targets = GameConfig::getInstance().getSharingconfig();
    // The targets are read anew on each press, so the index the button was built with is checked
    // against the current list.
    if (index < 0 || static_cast<size_t>(index) >= targets.size()) return;
    const SharingConfig& target = targets[static_cast<size_t>(index)];
    // Only an address that was opened earns the reward.
    engine::Application* application = engine::Application::getInstance();
    if (application == nullptr || !application->openURL(target.url)) return;
    Gamedata& data = Gamedata::getInstance();
    // Later presses still open the address but end here, so a target pays once.
    if (data.getSharingReward(target.title)) return;
    // A target without a reward in the file grants nothing rather than taking money away.
    const int reward = std::max(0, target.reward);
    // The grant comes before showReward, which reads the new balance from the store. A reward of 0
    // is recorded and hides the label too, but starts no flight.
    data.grantSharingReward(target.title, reward);
    if (engine::Label* label = rewardLabels[static_cast<size_t>(index)]) label->setVisible(false);
    if (reward > 0) showReward(index, reward);
}

void MainView::setKeyboardEnabled(bool enabled) {
    if (enabled) {
        enableKeyboardSelection(menu);
    } else {
        menu->setKeyboardEnabled(false);
    }
}
