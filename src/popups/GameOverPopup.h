#pragma once

#include <string>
#include <vector>

#include "popups/Popup.h"

namespace engine {
class Sprite;
}  // namespace engine

// The end of every level. Won: it unlocks the next level (or the next world after a world's
// last level), shows the stars of the play just ended and offers the next level. Lost: the stars
// of earlier wins and a restart. Always the way back to the level select.
class GameOverPopup : public Popup {
public:
    static GameOverPopup* create(LevelHandOver* scene, bool won, int world, int level);

    void showGameoverPopup(const std::string& title, const std::string& text, int world, int level,
                           bool showStars);
    // Records the unlock this win earns; false when it earns none (no such world or level).
    bool playerHasWonTheGame(int world, int level);
    // The level after this one; a level that does not exist leads back to the level select.
    void nextLevelCallback(engine::Ref* sender);
    // The three stars shown, left to right (none when the popup shows no stars).
    const std::vector<engine::Sprite*>& getStars() const { return stars; }

protected:
    GameOverPopup(LevelHandOver* scene, bool won, int world, int level);
    void showWin();
    void addStars(int world, int level);

    std::vector<engine::Sprite*> stars;  // children of the panel; not owning
};
