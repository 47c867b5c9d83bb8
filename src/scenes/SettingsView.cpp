#include "scenes/SettingsView.h"

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"
#include "scenes/AudioSwitches.h"
#include "scenes/ButtonLook.h"
#include "scenes/TextBacking.h"
#include "util/Utility.h"

namespace {

// The credits cross the page at 50 points a second.
constexpr float scrollSpeed = 50;

}  // namespace

SettingsView* SettingsView::createLayer() {
    auto* view = new SettingsView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool SettingsView::init() {
    if (!engine::Layer::init()) return false;
    addCredits();
    menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);
    musicButton = addMusicSwitch([this](engine::Ref* sender) { toggleMusicCallback(sender); });
    fxButton = addFxSwitch([this](engine::Ref* sender) { toggleFxCallback(sender); });
    tintSelectedImage(musicButton);
    tintSelectedImage(fxButton);
    menu->addChild(musicButton);
    menu->addChild(fxButton);
    return true;
}

void SettingsView::addCredits() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    engine::Label* credits = Utility::addLabel(Localization::getLocalizedString("credits_text"),
                                               Constants::getInstance().subtitleFont,
                                               static_cast<float>(Constants::getOffset() / 2),
                                               GameConfig::getInstance().getMainSceneConfig()->font_color);
    float textHeight = 0;
    if (credits != nullptr) {
        credits->setAnchorPoint(engine::Vec2(0, 1));
        credits->setDimensions(0.7f * vs.width, 0);
        textHeight = credits->getContentSize().height;
    }
    // A screen of empty space above the text and a little more below it: scrolled from top to
    // bottom, the text enters at the bottom, crosses the page and leaves at the top.
    scrollHeight = 2 * vs.height + 1.5f * textHeight;
    scrollView = engine::ScrollView::create(engine::Size(0.7f * vs.width, vs.height));
    scrollView->setInnerContainerSize(engine::Size(0.8f * vs.width, scrollHeight));
    scrollView->setBounceEnabled(true);
    scrollView->setTouchEnabled(true);
    scrollView->setScrollBarEnabled(false);
    scrollView->setPosition(0.1f * vs.width, 0);
    addCreditsBacking(vs);
    addChild(scrollView);
    if (credits == nullptr) return;
    credits->setPosition(0, scrollHeight - vs.height);
    scrollView->addChild(credits, 11);
}

void SettingsView::addCreditsBacking(const engine::Size& vs) {
    // The dark credits ran straight over the hills, trees and the standing figure and could not
    // be read; the veil covers the whole scroll area, as the text moves through it.
    const float pad = 0.25f * static_cast<float>(Constants::getOffset());
    auto* backing = engine::DrawNode::create();
    backing->drawSolidRect(engine::Vec2(0.1f * vs.width - pad, 0),
                           engine::Vec2(0.8f * vs.width + pad, vs.height), textBackingColor());
    addChild(backing);
}

void SettingsView::showPage() {
    scrollView->jumpToTop();
    scrollView->scrollToBottom(scrollHeight / scrollSpeed, true);
}

void SettingsView::toggleMusicCallback(engine::Ref*) {
    toggleMusicSwitch(musicButton, AudioPlayer::stopMusic, AudioPlayer::playMenuMusic);
}

void SettingsView::toggleFxCallback(engine::Ref*) { toggleFxSwitch(fxButton); }

void SettingsView::setKeyboardEnabled(bool enabled) {
    if (enabled) {
        enableKeyboardSelection(menu);
    } else {
        menu->setKeyboardEnabled(false);
    }
}
