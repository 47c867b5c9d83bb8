/*
 * Shows a running level's clock, coin and enemy counts, life icons and an extra action button. The
 * layer is built in two steps, init first and then the labels, and afterwards takes new values
 * through its setters. Life icons are stepped from the last shown life to the new one, and the
 * icons concerned pulse.
 */
#include "level/HUD.h"

#include <cstdio>

#include "config/Constants.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr engine::Color3B dimmedLife{112, 79, 79};
constexpr float pulseGrowth = 1.5f;
constexpr float pulseHalf = 0.05f;

}  // namespace

HUD* HUD::createLayer(const std::string& coinsText, const std::string& enemiesText) {
    auto* hud = new HUD();
    if (!hud->init()) {
        // Drops the reference that new gave; on success autorelease takes charge of it, so the
        // layer lasts only if something retains it, such as a parent node.
        hud->release();
        return nullptr;
    }
    hud->autorelease();
    hud->addLabels(coinsText, enemiesText);
    // The layer's own colour must not tint the labels and icons it holds.
    hud->setCascadeColorEnabled(false);
    hud->setColor(engine::Color3B::BLACK);
    hud->setContentSize(engine::Size(800, 40));
    return hud;
}

bool HUD::init() {
    if (!engine::Layer::init()) return false;
    initControls();
    iconScale = 0.625f;
    scheduleUpdate();
    return true;
}

void HUD::setTime(double seconds) {
    // Written as a negation so that NaN is turned away along with negative times.
    if (timeLabel == nullptr || !(seconds >= 0)) return;
    const long long whole = static_cast<long long>(seconds);
    char text[8];
    // Minutes wrap after an hour, which keeps the text within the buffer: 3725 seconds gives
    // 02:05.
    std::snprintf(text, sizeof text, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
    timeLabel->setString(text);
}

void HUD::setLife(int life) {
    if (life < 1) return;
    // Icon i stands for life i + 2; a life without an icon (beyond the configured one, or any
    // life when fewer than two are configured) changes nothing it could show.
    const int icons = static_cast<int>(lifeIcons.size());
    // With two icons, a fall from 3 to 1 dims icon 1, then icon 0.
    while (shownLife > life && shownLife - 2 >= 0 && shownLife - 2 < icons) {
        engine::Sprite* icon = lifeIcons[static_cast<size_t>(shownLife - 2)];
        icon->setColor(dimmedLife);
        icon->setScale(iconScale);
        shownLife -= 1;
    }
    // With two icons, a rise from 1 to 5 lights both and stops at shownLife 3.
    while (shownLife < life && shownLife - 1 >= 0 && shownLife - 1 < icons) {
        engine::Sprite* icon = lifeIcons[static_cast<size_t>(shownLife - 1)];
        icon->setColor(engine::Color3B::WHITE);
        icon->setScale(iconScale);
        shownLife += 1;
    }
    for (int i = 0; i + 2 <= shownLife && i < icons; ++i) pulse(lifeIcons[static_cast<size_t>(i)]);
}

void HUD::setCoins(const std::string& text) {
    if (coinsLabel != nullptr) coinsLabel->setString(text);
    pulse(coinIcon);
}

void HUD::setEnemies(const std::string& text) {
    if (enemiesLabel != nullptr) enemiesLabel->setString(text);
    pulse(enemyIcon);
}

void HUD::setAdditionalButton(const std::string& name) {
    const Constants& names = Constants::getInstance();
    std::string frame;
    if (name == names.attackAction || name == names.shootAction) {
        frame = names.arrowShootSprite;
    } else if (name == names.downAction) {
        frame = names.arrowUpSprite;
    }
    // A name matched by neither branch hides the button.
    if (frame.empty()) {
        additionalButton->setVisible(false);
        return;
    }
    additionalButton->setSpriteFrame(frame);
    additionalButton->setVisible(true);
}

void HUD::pulse(engine::Sprite* icon) const {
    // A pulse still running is replaced, so two never fight over the scale; both targets are
    // absolute, 0.9375 and back to 0.625, so interrupted pulses add no growth.
    icon->stopAllActionsByTag(pulseTag);
    engine::Action* action =
        engine::Sequence::create({engine::ScaleTo::create(pulseHalf, iconScale * pulseGrowth),
                                  engine::ScaleTo::create(pulseHalf, iconScale)});
    action->setTag(pulseTag);
    icon->runAction(action);
}
