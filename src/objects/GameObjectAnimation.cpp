#include "engine/actions/Action.h"
#include "objects/GameObject.h"

void GameObject::setAnimation() {
    const bool right = _headingState != LEFT;
    if (!_onGround && _gravity) {
        const bool falling = _desiredPosition.y < getPositionY();
        const bool rising = _desiredPosition.y > getPositionY();
        if (falling && (_canJump || getCanAttack())) {
            if (right) {
                checkAndStartAnimation(AnimationHelper::JUMP_RIGHT_DOWN, _flipAnimationX);
            } else {
                checkAndStartAnimation(AnimationHelper::JUMP_LEFT_DOWN, false);
            }
        } else if (rising) {
            if (right) {
                checkAndStartAnimation(AnimationHelper::JUMP_RIGHT_UP, _flipAnimationX);
            } else {
                checkAndStartAnimation(AnimationHelper::JUMP_LEFT_UP, false);
            }
        }
        return;  // falling without jump or attack, or level: the running animation stays
    }
    if (_movementState == STOP) {
        if (right) {
            checkAndStartAnimation(AnimationHelper::IDLE_RIGHT, _flipAnimationX);
        } else {
            checkAndStartAnimation(AnimationHelper::IDLE_LEFT, false);
        }
    } else if (_headingState == RIGHT) {
        checkAndStartAnimation(AnimationHelper::WALK_RIGHT, _flipAnimationX);
    } else {
        checkAndStartAnimation(AnimationHelper::WALK_LEFT, false);
    }
}

void GameObject::checkAndStartAnimation(AnimationTagEnum tag, bool flip) {
    if (getActionByTag(tag) != nullptr) return;  // a running animation is never restarted
    stopAllMovmentAnimations();
    if (flip) setFlippedX(true);
    engine::Action* action = AnimationHelper::getActionForTag(_animations[tag]);
    if (action == nullptr) return;
    action->setTag(tag);
    runAction(action);
}

void GameObject::stopAllMovmentAnimations() {
    setFlippedX(false);
    for (int tag = AnimationHelper::firstTag; tag <= AnimationHelper::lastTag; ++tag) stopActionByTag(tag);
}

void GameObject::startIdleAnimation() {
    checkAndStartAnimation(AnimationHelper::IDLE_RIGHT, _flipAnimationX);
}

void GameObject::showHitAnimation() {
    if (_headingState != LEFT) {
        checkAndStartAnimation(AnimationHelper::HIT_RIGHT, _flipAnimationX);
    } else {
        checkAndStartAnimation(AnimationHelper::HIT_LEFT, false);
    }
}
