// The label, button, audio-switch and crash-cloud builders of Utility.
#include <algorithm>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "util/Utility.h"

namespace {

// Quarter-unit texts (HUD counters, hints, reward and revive lines) came out 8 points high with
// the small images, a size no player can read on a 480x320 screen.
constexpr float minimumFontSize = 12;

// Labels and text buttons both come through here, so the minimum holds for both: a size of 8
// becomes 12, 24 stays.
engine::Label* createLabel(const std::string& text, const std::string& font, float size) {
    return engine::Label::createWithTTF(text, font, std::max(size, minimumFontSize), engine::Size::ZERO,
                                        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
}

// The two switches stand u/2 below and above the middle of the screen, u from its right edge.
engine::Vec2 audioSwitchPosition(int halfUnitsFromMiddle) {
    // The half unit is an integer division. On a 480x320 screen with a unit of 32 the music switch
    // (-1) stands at (448, 144) and the effects switch (1) at (448, 176).
    int unit = Constants::getOffset();
    engine::Size visible = engine::Director::getInstance().getVisibleSize();
    float x = visible.width - static_cast<float>(unit);
    float y = visible.height * 0.5f + static_cast<float>(halfUnitsFromMiddle * (unit / 2));
    return {x, y};
}

// Every button clicks audibly before it acts.
Utility::Callback clicking(const Utility::Callback& callback) {
    // The callback is captured by copy because the button calls it long after the builder has
    // returned. An empty callback still gives the click sound.
    return [callback](engine::Ref* sender) {
        AudioPlayer::playFx(Constants::getInstance().buttonSound);
        if (callback) callback(sender);
    };
}

}  // namespace

engine::Label* Utility::addLabel(const std::string& text, const std::string& font, float size,
                                 const std::string& color, const engine::Vec2& position) {
    // Six digits would pass alpha 0 on to the label, so an opaque colour needs all eight.
    return addLabel(text, font, size, colorConverter(color), position);
}

engine::Label* Utility::addLabel(const std::string& text, const std::string& font, float size,
                                 const engine::Color4B& color, const engine::Vec2& position) {
    engine::Label* label = createLabel(text, font, size);
    if (!label) return nullptr;
    label->setPosition(position);
    label->setTextColor(color);
    label->setAnchorPoint(engine::Vec2::ZERO);
    return label;
}

void Utility::setTextWithin(engine::Label* label, const std::string& text, float widest) {
    // The old wrapping width is cleared first, so that the width measured below is that of the
    // text on one line and not of an earlier wrap. With `widest` 150, a text 200 wide is wrapped
    // and one exactly 150 wide is not.
    label->setDimensions(0, 0);
    label->setString(text);
    if (label->getContentSize().width > widest) label->setDimensions(widest, 0);
}

engine::MenuItemLabel* Utility::addLabelButton(const std::string& text, const engine::Vec2& position,
                                               const Callback& callback) {
    // A unit of 32 gives 24 points.
    float size = static_cast<float>(0.75 * Constants::getOffset());
    return addLabelButton(text, Constants::getInstance().buttonFont, size, position, callback);
}

engine::MenuItemLabel* Utility::addLabelButton(const std::string& text, const std::string& font, float size,
                                               const engine::Vec2& position, const Callback& callback) {
    engine::Label* label = createLabel(text, font, size);
    if (!label) return nullptr;
    engine::MenuItemLabel* item = engine::MenuItemLabel::create(label, clicking(callback));
    if (!item) return nullptr;
    item->setPosition(position);
    engine::Color4B color = colorConverter(GameConfig::getInstance().getTextColor());
    // Only red, green and blue are passed on, so a configured colour of six digits, which converts
    // to alpha 0, gives the same result as eight.
    item->setColor({color.r, color.g, color.b});
    return item;
}

engine::MenuItemSprite* Utility::addSpriteButton(const std::string& frame, const engine::Vec2& position,
                                                 const Callback& callback) {
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(frame);
    engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName(frame);
    // Each state gets its own sprite. Without the frame no button is made; addButton passes on a
    // null item untouched.
    if (!normal || !selected) return nullptr;
    return addButton(engine::MenuItemSprite::create(normal, selected, clicking(callback)), position);
}

engine::MenuItemSprite* Utility::addMusicButton(bool on, const Callback& callback) {
    const Constants& names = Constants::getInstance();
    return addSpriteButton(on ? names.musicOnButtonSprite : names.musicOffButtonSprite,
                           audioSwitchPosition(-1), callback);
}

engine::MenuItemSprite* Utility::addFxButton(bool on, const Callback& callback) {
    const Constants& names = Constants::getInstance();
    return addSpriteButton(on ? names.fxOnButtonSprite : names.fxOffButtonSprite, audioSwitchPosition(1),
                           callback);
}

// Takes one step of the shared generator, so each random cloud also shifts what randomValueBetween
// returns next.
engine::Sprite* Utility::createCrashCloud() { return createCrashCloud(pickCrashCloud()); }

// The remainder 0 to 3 becomes 1 to 4: a draw of 7 gives 3, then image 4.
int Utility::pickCrashCloud() { return static_cast<int>(nextRandom() % 4) + 1; }

engine::Sprite* Utility::createCrashCloud(int image) {
    // Image 3 looks up the frame named by crashCloudName followed by "3.png".
    std::string frame = Constants::getInstance().crashCloudName + numberToString(image) + ".png";
    engine::Sprite* cloud = engine::Sprite::createWithSpriteFrameName(frame);
    if (!cloud) return nullptr;
    cloud->setLocalZOrder(10);
    cloud->setVisible(false);
    return cloud;
}
