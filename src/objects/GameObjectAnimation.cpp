#include "engine/actions/Action.h"
#include "objects/GameObject.h"

void GameObject::setAnimation() {
    const bool right = headingState != LEFT;
    if (!onGround && gravity) {
        const bool falling = desiredPosition.y < getPositionY();
        const bool rising = desiredPosition.y > getPositionY();
        if (falling && (canJump || getCanAttack())) {
            if (right) {
                checkAndStartAnimation(AnimationHelper::JUMP_RIGHT_DOWN, flipAnimationX);
            } else {
                checkAndStartAnimation(AnimationHelper::JUMP_LEFT_DOWN, false);
            }
        } else if (rising) {
            if (right) {
                checkAndStartAnimation(AnimationHelper::JUMP_RIGHT_UP, flipAnimationX);
            } else {
                checkAndStartAnimation(AnimationHelper::JUMP_LEFT_UP, false);
            }
        }
        return;  // falling without jump or attack, or level: the running animation stays
    }
    if (movementState == STOP) {
        if (right) {
            checkAndStartAnimation(AnimationHelper::IDLE_RIGHT, flipAnimationX);
        } else {
            checkAndStartAnimation(AnimationHelper::IDLE_LEFT, false);
        }
    } else if (headingState == RIGHT) {
        checkAndStartAnimation(AnimationHelper::WALK_RIGHT, flipAnimationX);
    } else {
        checkAndStartAnimation(AnimationHelper::WALK_LEFT, false);
    }
}

void GameObject::checkAndStartAnimation(AnimationTagEnum tag, bool flip) {
    if (getActionByTag(tag) != nullptr) return;  // a running animation is never restarted
    stopAllMovmentAnimations();
    if (flip) setFlippedX(true);
    engine::Action* action = AnimationHelper::getActionForTag(animations[tag]);
    if (action == nullptr) return;
    action->setTag(tag);
    runAction(action);
}

void GameObject::stopAllMovmentAnimations() {
    setFlippedX(false);
    for (int tag = AnimationHelper::firstTag; tag <= AnimationHelper::lastTag; ++tag) stopActionByTag(tag);
}

void GameObject::startIdleAnimation() { checkAndStartAnimation(AnimationHelper::IDLE_RIGHT, flipAnimationX); }

void GameObject::showHitAnimation() {
    if (headingState != LEFT) {
        checkAndStartAnimation(AnimationHelper::HIT_RIGHT, flipAnimationX);
    } else {
        checkAndStartAnimation(AnimationHelper::HIT_LEFT, false);
    }
}
