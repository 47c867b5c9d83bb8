// The player's controls: four vertical touch bands whose actions the configuration names, and
// keys and tilt mapped to the same actions.
#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "level/GameScene.h"
#include "objects/Player.h"

namespace {

// Halfway between neighbouring control centres (0.1, 0.2, 0.7, 0.9); a bound belongs to the
// band on its left.
constexpr float firstBound = 0.15f;
constexpr float middleBound = 0.45f;
constexpr float lastBound = 0.8f;

// A touch at x 240 on a 960 wide screen gives 0.25. The touch position and the visible size have
// to be in the same units.
float widthFraction(const engine::Touch* touch) {
    return touch->getLocation().x / engine::Director::getInstance().getVisibleSize().width;
}

}  // namespace

// The first bound that fits wins: 0.15 is band 0, 0.16 band 1, 0.8 band 2. Fractions below 0 or
// above 1 still get band 0 or 3, so the result is a valid index into the four bands.
size_t GameScene::bandForFraction(float fraction) {
    if (fraction <= firstBound) return 0;
    if (fraction <= middleBound) return 1;
    if (fraction <= lastBound) return 2;
    return 3;
}

std::string GameScene::touchAreaForFraction(float fraction) {
    const Constants& names = Constants::getInstance();
    // Same order as bandActions in initInput; the two have to change together, or the band named
    // and the action taken would differ.
    const std::string* bands[] = {&names.touchControl1, &names.touchControl2, &names.touchControl3,
                                  &names.touchControl4};
    return *bands[bandForFraction(fraction)];
}

// Relies on the player: loadMap refuses a level without one, so a layer in a scene has it and the
// actions below do not test for null.
void GameScene::handleTouch(const engine::Touch* touch, bool moved) {
    handleControl(bandActions[bandForFraction(widthFraction(touch))], moved);
}

void GameScene::handleTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (paused) return;
    // Lifting a finger right of the middle (jump, extra action) keeps the player running.
    for (const engine::Touch* touch : touches) {
        // A touch counts by where it is lifted, not where it began: one slid from 0.2 to 0.6 does
        // not stop the player.
        if (widthFraction(touch) <= middleBound) player->setMovementState(GameObject::STOP);
    }
}

void GameScene::handleTouchArea(const std::string& action, bool moved) {
    handleControl(controlActionNamed(action), moved);
}

// Only the jump and the extra action look at moved. Left and right take a slide as a new touch, so
// a finger drawn from a LEFT band into a RIGHT one turns the player.
void GameScene::handleControl(ControlActionEnum action, bool moved) {
    switch (action) {
        case ControlActionEnum::LEFT:
            actionLeft();
            break;
        case ControlActionEnum::RIGHT:
            actionRight();
            break;
        case ControlActionEnum::JUMP:
            actionUp(moved);
            break;
        case ControlActionEnum::ADDITIONAL:
            actionDown(moved);
            break;
        case ControlActionEnum::NONE:
            break;
    }
}

void GameScene::actionLeft() {
    player->setHeadingState(GameObject::LEFT);
    player->setMovementState(GameObject::MOVE);
}

void GameScene::actionRight() {
    player->setHeadingState(GameObject::RIGHT);
    player->setMovementState(GameObject::MOVE);
}

void GameScene::actionUp(bool moved) {
    if (moved) return;  // sliding into the jump band does not jump
    // A press asks for JUMP from NO_JUMP and for DOUBLE_JUMP from JUMPING. In other states, such
    // as JUMP not yet turned into JUMPING, it does nothing, so a double jump is not followed by a
    // third.
    if (player->getJumpState() == GameObject::NO_JUMP) {
        player->setJumpState(GameObject::JUMP);
        AudioPlayer::playFx(Constants::getInstance().jumpSound);
    } else if (player->getJumpState() == GameObject::JUMPING) {
        player->setJumpState(GameObject::DOUBLE_JUMP);
        AudioPlayer::playFx(Constants::getInstance().doubleJumpSound);
        // The puff belongs to the game layer, not the player, so it stays where the second jump
        // began.
        puffSprite->setPosition(player->getPosition());
        flashEffect(puffSprite, 0.15f, 0.15f);
    }
}

void GameScene::actionDown(bool moved) {
    if (moved) return;
    switch (player->getExtraAction()) {
        case ExtraActionEnum::ATTACK:
            player->attack();
            break;
        case ExtraActionEnum::SHOOT:
            player->prepareToShoot();
            break;
        case ExtraActionEnum::DOWN:
            player->setJumpState(GameObject::DIVE);
            break;
        case ExtraActionEnum::NONE:
            break;
    }
}

void GameScene::applyHeldDirection() {
    // A key pressed in the menus, under the card or under a popup never reached the level as a
    // press; held now, it moves the player as if pressed now.
    const engine::EventDispatcher& keys = engine::EventDispatcher::getInstance();
    const bool left = keys.isKeyHeld(engine::KeyCode::KEY_LEFT_ARROW) || keys.isKeyHeld(engine::KeyCode::KEY_A);
    const bool right =
        keys.isKeyHeld(engine::KeyCode::KEY_RIGHT_ARROW) || keys.isKeyHeld(engine::KeyCode::KEY_D);
    // Both directions held, or neither, leaves the player's heading and movement as they are.
    if (right && !left) {
        actionRight();
    } else if (left && !right) {
        actionLeft();
    }
}

void GameScene::onKeyPressed(engine::KeyCode key) {
    // Presses are dropped while paused, which includes the wait before the level starts;
    // applyHeldDirection picks up a direction still held afterwards.
    if (paused) return;
    switch (key) {
        case engine::KeyCode::KEY_ESCAPE:
        case engine::KeyCode::KEY_P:  // a controller's Start
            menuPauseCallback(nullptr);
            break;
        case engine::KeyCode::KEY_LEFT_ARROW:
        case engine::KeyCode::KEY_A:
            actionLeft();
            break;
        case engine::KeyCode::KEY_RIGHT_ARROW:
        case engine::KeyCode::KEY_D:
            actionRight();
            break;
        case engine::KeyCode::KEY_UP_ARROW:
        case engine::KeyCode::KEY_W:
        case engine::KeyCode::KEY_SPACE:  // also a controller's A
            actionUp(false);
            break;
        case engine::KeyCode::KEY_DOWN_ARROW:
        case engine::KeyCode::KEY_S:
            actionDown(false);
            break;
        default:
            break;
    }
}

// Unlike a press, a release counts while paused too, so a key let go under a popup still stops the
// player.
void GameScene::onKeyReleased(engine::KeyCode key) {
    // Releasing one direction while heading the other way keeps the player moving.
    const bool left = key == engine::KeyCode::KEY_LEFT_ARROW || key == engine::KeyCode::KEY_A;
    const bool right = key == engine::KeyCode::KEY_RIGHT_ARROW || key == engine::KeyCode::KEY_D;
    if ((left && player->getHeadingState() == GameObject::LEFT) ||
        (right && player->getHeadingState() == GameObject::RIGHT)) {
        player->setMovementState(GameObject::STOP);
    }
}

// Tilt sets the movement on each reading: 0.2 runs right, -0.2 left, and 0.03 falls in the dead
// zone around level and stops the player.
void GameScene::onAcceleration(const engine::Acceleration& acceleration) {
    if (acceleration.x > 0.05) {
        actionRight();
    } else if (acceleration.x < -0.05) {
        actionLeft();
    } else {
        player->setMovementState(GameObject::STOP);
    }
}
