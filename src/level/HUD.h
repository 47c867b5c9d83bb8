#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The heads-up display of a level: a translucent bar along the top edge with the play time, the
// player's extra lives, the enemies and the coins, and the half-transparent pictures of the touch
// controls along the bottom edge. It only shows; it takes no input.
//
// Every node is a child of the HUD (the top row's through one group that keeps it inside the
// screen's safe margin); the pointer members do not own them. A label whose font
// cannot be opened is left out (null) and its setter does nothing; a missing sprite frame gives
// an empty sprite, so bad content never stops a level.
class HUD : public engine::Layer {
public:
    // coinsText and enemiesText are the counters as "collected/total" and "killed/total".
    static HUD* createLayer(const std::string& coinsText, const std::string& enemiesText);

    // The play time as mm:ss; wraps to 00:00 after 59:59.
    void setTime(double seconds);
    // Dims the icons of lost lives and lights those of regained ones, then pulses the lit icons.
    // A life below 1 changes nothing, so the icons keep their last state.
    void setLife(int life);
    void setCoins(const std::string& text);
    void setEnemies(const std::string& text);
    // "attack" or "shoot" shows the shoot arrow, "down" the up arrow, anything else hides it.
    void setAdditionalButton(const std::string& name);

    void initControls();
    // Shows the touch controls' pictures only while touch is in use (see util/TouchButtons.h).
    void update(float dt) override;
    const std::vector<engine::Sprite*>& getTouchControls() const { return touchControls; }
    void addLabels(const std::string& coinsText, const std::string& enemiesText);

    engine::Label* getTimeLabel() const { return timeLabel; }
    engine::Label* getCoinsLabel() const { return coinsLabel; }
    engine::Label* getEnemiesLabel() const { return enemiesLabel; }
    engine::Sprite* getCoinIcon() const { return coinIcon; }
    engine::Sprite* getEnemyIcon() const { return enemyIcon; }
    engine::Sprite* getAdditionalButton() const { return additionalButton; }
    const std::vector<engine::Sprite*>& getLifeIcons() const { return lifeIcons; }
    int getShownLife() const { return shownLife; }
    float getIconScale() const { return iconScale; }
    // How much the top row (and the level's pause button beside it) is shrunk to fit the width.
    float getTopRowScale() const { return topRowScale; }
    // How far the darkened bar behind the top row reaches down from the top edge.
    float getBarHeight() const { return barHeight; }

    // The tag of a running pulse, so a new pulse replaces it instead of stacking on it.
    static constexpr int pulseTag = 4711;

protected:
    HUD() = default;
    bool init() override;

private:
    float timeLabelX(float visibleWidth) const;
    // From the time label's place, which holds even when its font is missing.
    void addLifeIcons(const engine::Vec2& time);
    engine::Label* addHudLabel(const std::string& text);
    engine::Sprite* addIcon(const std::string& frame);
    void addBar();
    // Pulls the top row in from the corner and shrinks it until it fits beside the pause button.
    void fitTopRow();
    void pulse(engine::Sprite* icon) const;

    engine::Node* topRow = nullptr;  // the time, lives and counters, laid out for the whole width
    float topRowScale = 1;
    engine::Label* coinsLabel = nullptr;
    engine::Label* enemiesLabel = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Sprite* enemyIcon = nullptr;
    engine::Sprite* additionalButton = nullptr;
    std::vector<engine::Sprite*> lifeIcons;
    std::vector<engine::Sprite*> touchControls;
    int shownLife = 0;
    float iconScale = 0.625f;
    float barHeight = 0;
};
