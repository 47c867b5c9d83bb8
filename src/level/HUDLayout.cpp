// Where the HUD's pieces stand: the control pictures along the bottom edge and the top row, laid
// out from right to left starting at the time label.
#include <algorithm>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "level/HUD.h"
#include "util/ScreenFrame.h"
#include "util/TouchButtons.h"
#include "util/Utility.h"

namespace {

constexpr int hudZ = 3;
constexpr uint8_t controlOpacity = 128;

float width(const engine::Node* node) { return node != nullptr ? node->getContentSize().width : 0; }
float height(const engine::Node* node) { return node != nullptr ? node->getContentSize().height : 0; }

// The picture of a touch control, or null when its entry names none (or a frame that is missing).
engine::Sprite* controlSprite(const std::string& control) {
    const std::string frame = GameConfig::getInstance().getControlConfig(control).sprite;
    if (frame.empty()) return nullptr;
    return engine::Sprite::createWithSpriteFrameName(frame);
}

// Narrow screens shrink the control pictures; each stays at its touch band, standing the margin
// above the bottom edge, and never crosses a side edge.
void keepInside(engine::Sprite* sprite, const ScreenFrame& frame) {
    const float scale = frame.narrowScale;
    const float bottom = sprite->getPositionY() - height(sprite) / 2;
    const float halfWidth = 0.5f * scale * width(sprite);
    sprite->setScale(scale);
    const float x = std::clamp(sprite->getPositionX(), frame.safe.getMinX() + halfWidth,
                               std::max(frame.safe.getMinX() + halfWidth, frame.safe.getMaxX() - halfWidth));
    sprite->setPosition(x, frame.safe.getMinY() + scale * (bottom + height(sprite) / 2));
}

}  // namespace

void HUD::initControls() {
    const ScreenFrame frame = ScreenFrame::current();
    const engine::Size vs = frame.visible;
    const Constants& names = Constants::getInstance();
    const float halfUnit = static_cast<float>(Constants::getOffset() / 2);
    additionalButton = engine::Sprite::create();
    additionalButton->setPosition(names.touchArea3X * vs.width - halfUnit, halfUnit);
    std::vector<engine::Sprite*> sprites = {additionalButton};
    if (engine::Sprite* left = controlSprite(names.touchControl1)) {
        left->setPosition(names.touchArea1X * vs.width - width(left) / 2, height(left) / 2);
        sprites.push_back(left);
    }
    // The height above the bottom edge is half the sprite's width, as the art is laid out for.
    if (engine::Sprite* right = controlSprite(names.touchControl2)) {
        right->setPosition(names.touchArea2X * vs.width + width(right) / 2, width(right) / 2);
        sprites.push_back(right);
    }
    if (engine::Sprite* jump = controlSprite(names.touchControl4)) {
        jump->setPosition(names.touchArea4X * vs.width - halfUnit, halfUnit);
        sprites.push_back(jump);
    }
    for (engine::Sprite* sprite : sprites) {
        sprite->setOpacity(controlOpacity);
        keepInside(sprite, frame);
        addChild(sprite, hudZ);
    }
    touchControls = sprites;
}

void HUD::update(float) {
    // Opacity, not visibility: the extra action's picture hides by itself when there is none.
    const uint8_t opacity = touchButtonsShown() ? controlOpacity : 0;
    for (engine::Sprite* sprite : touchControls) sprite->setOpacity(opacity);
}

void HUD::addLabels(const std::string& coinsText, const std::string& enemiesText) {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const int unit = Constants::getOffset();
    topRow = engine::Node::create();
    addChild(topRow, hudZ);
    timeLabel = addHudLabel("");
    const engine::Vec2 time(timeLabelX(vs.width), vs.height - static_cast<float>(unit) / 2);
    if (timeLabel != nullptr) timeLabel->setPosition(time);
    addLifeIcons(time);
    // With a configured life below 2 there is no life icon to start from: the row then starts at
    // the time label, one life icon's width apart as it would be with icons.
    float rowX = time.x;
    float gap = 0;
    if (!lifeIcons.empty()) {
        rowX = lifeIcons.front()->getPositionX();
        gap = width(lifeIcons.front());
    } else {
        gap = width(engine::Sprite::createWithSpriteFrameName(Constants::getInstance().hudPowerSprite));
    }
    enemiesLabel = addHudLabel(enemiesText);
    const float enemiesX = rowX - gap - width(enemiesLabel);
    if (enemiesLabel != nullptr) enemiesLabel->setPosition(enemiesX, time.y);
    enemyIcon = addIcon(Constants::getInstance().hudEnemySprite);
    enemyIcon->setPosition(enemiesX - width(enemyIcon) * iconScale,
                           time.y + height(enemyIcon) * 0.5f * iconScale);
    coinsLabel = addHudLabel(coinsText);
    const float coinsX = enemyIcon->getPositionX() - width(enemyIcon) - width(coinsLabel);
    if (coinsLabel != nullptr) coinsLabel->setPosition(coinsX, time.y);
    coinIcon = addIcon(Constants::getInstance().hudMoneySprite);
    coinIcon->setPosition(coinsX - width(coinIcon) * iconScale, time.y + height(coinIcon) * 0.5f * iconScale);
    fitTopRow();
    addBar();
}

void HUD::fitTopRow() {
    const ScreenFrame frame = ScreenFrame::current();
    // The row runs from the coin icon's left edge to the right edge, where the pause button stands.
    const float left = coinIcon->getPositionX() - 0.5f * width(coinIcon) * iconScale;
    const float rowWidth = frame.visible.width - left;
    // Shrunk only as far as the row needs to fit the width: the narrow-window scale would make the
    // counters too small to read on a portrait window, where the row has room to spare.
    topRowScale = ScreenFrame::fitScale(engine::Size(rowWidth, 1), engine::Size(frame.safe.size.width, 1));
    engine::Node* group = frame.cornerGroup(engine::Vec2(1, 1), topRowScale);
    topRow->setScale(group->getScale());
    topRow->setPosition(group->getPosition());
}

// Two units from the right edge, unless the clock would then run under the level's pause button
// in the corner (small screens, where the text is relatively wider): then the row moves left.
float HUD::timeLabelX(float visibleWidth) const {
    const float unit = static_cast<float>(Constants::getOffset());
    const float x = visibleWidth - 2 * unit;
    if (timeLabel == nullptr) return x;
    timeLabel->setString("00:00");
    const float textWidth = width(timeLabel);
    timeLabel->setString("");
    const float pause =
        width(engine::Sprite::createWithSpriteFrameName(Constants::getInstance().pauseButtonSprite));
    return std::min(x, visibleWidth - pause - 0.25f * unit - textWidth);
}

// Only the lives beyond the current one are drawn: life L shows L - 1 icons, the leftmost first.
void HUD::addLifeIcons(const engine::Vec2& time) {
    const int life = GameConfig::getInstance().getGameplayConfig().player_life;
    shownLife = life;
    for (int i = 1; i < life; ++i) {
        engine::Sprite* icon = addIcon(Constants::getInstance().hudPowerSprite);
        icon->setPosition(time.x - width(icon) * static_cast<float>(life - i), time.y + height(icon) / 2);
        lifeIcons.push_back(icon);
    }
}

engine::Label* HUD::addHudLabel(const std::string& text) {
    const float size = static_cast<float>(Constants::getOffset() / 4);
    engine::Label* label = Utility::addLabel(text, Constants::getInstance().hudFont, size,
                                             GameConfig::getInstance().getTextColor());
    if (label == nullptr) return nullptr;
    // The clock changes every second and the counters with every coin and kill: drawn from
    // glyph pictures, they are never rendered again while the level runs.
    label->setGlyphSet("0123456789:/");
    topRow->addChild(label, hudZ);
    return label;
}

engine::Sprite* HUD::addIcon(const std::string& frame) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    if (icon == nullptr) icon = engine::Sprite::create();  // nothing to show, but a place to lay out from
    icon->setScale(iconScale);
    topRow->addChild(icon, hudZ);
    return icon;
}

void HUD::addBar() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    // The coin icon's height counts when the two are equal; either way it is the larger one.
    // It reaches down past the row, which stands the margin in from the top and may be shrunk.
    barHeight = 2 * iconScale * std::max(height(enemyIcon), height(coinIcon)) * topRowScale +
                ScreenFrame::current().margin;
    auto* node = engine::DrawNode::create();
    node->drawSolidRect(engine::Vec2(0, vs.height - barHeight), engine::Vec2(vs.width, vs.height),
                        engine::Color4F(0, 0, 0, 0.2f));
    addChild(node, 1);
}
