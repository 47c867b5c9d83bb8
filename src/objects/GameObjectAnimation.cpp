/*
 * Turns an object's state after its step into the animation it shows. The state goes to the pose
 * tracker, the resulting pose and the heading select a tag, and the tag selects an action that is
 * built once and then reused. _animationTag remembers the current choice even when it has no
 * frames, and _playableTags, filled by takeOver, decides which tags can play and when a substitute
 * pose is needed.
 */
#include "engine/actions/Action.h"
#include "engine/actions/Actions.h"
#include "engine/assets/AnimationCache.h"
#include "objects/GameObject.h"

namespace {

struct PoseTags {
    AnimationHelper::AnimationTagEnum left;
    AnimationHelper::AnimationTagEnum right;
};

PoseTags tagsOf(PoseEnum pose) {
    switch (pose) {
        case PoseEnum::WALK:
            return {AnimationHelper::WALK_LEFT, AnimationHelper::WALK_RIGHT};
        case PoseEnum::RISE:
            return {AnimationHelper::JUMP_LEFT_UP, AnimationHelper::JUMP_RIGHT_UP};
        case PoseEnum::SPIN:
            return {AnimationHelper::SPIN_LEFT, AnimationHelper::SPIN_RIGHT};
        case PoseEnum::FALL:
            return {AnimationHelper::JUMP_LEFT_DOWN, AnimationHelper::JUMP_RIGHT_DOWN};
        case PoseEnum::LAND:
            return {AnimationHelper::LAND_LEFT, AnimationHelper::LAND_RIGHT};
        case PoseEnum::HURT:
            return {AnimationHelper::HIT_LEFT, AnimationHelper::HIT_RIGHT};
        case PoseEnum::DEATH:
            return {AnimationHelper::DEATH_LEFT, AnimationHelper::DEATH_RIGHT};
        case PoseEnum::ATTACK:
            return {AnimationHelper::ATTACK_LEFT, AnimationHelper::ATTACK_RIGHT};
        default:
            return {AnimationHelper::IDLE_LEFT, AnimationHelper::IDLE_RIGHT};
    }
}

// Valid only from firstTag to lastTag; a smaller tag would wrap round to a huge index.
size_t slotOf(int tag) { return static_cast<size_t>(tag - AnimationHelper::firstTag); }

}  // namespace

void GameObject::setAnimation() {
    PoseInput in;
    // Objects without gravity do not count as airborne, even off the ground.
    in.airborne = !_onGround && _gravity;
    // Rising and falling are read from the step still to be taken, so this must run after
    // addDirection and before the node is moved.
    in.rising = _desiredPosition.y > getPositionY();
    in.secondJump = _jumpState == DOUBLE_JUMPING;
    in.falling = _desiredPosition.y < getPositionY();
    in.moving = _movementState != STOP;
    in.showsFall = _canJump || getCanAttack();
    in.attacking = showsAttack();
    showPose(_pose.next(in));
}

void GameObject::showPose(PoseEnum pose) {
    if (pose == PoseEnum::KEEP) return;
    const bool right = _headingState != LEFT;
    PoseTags tags = tagsOf(pose);
    if (pose == PoseEnum::LAND && !playsTag(right ? tags.right : tags.left))
        tags = tagsOf(_movementState != STOP ? PoseEnum::WALK : PoseEnum::IDLE);
    // The substitute is not checked in turn: if the hurt tag has no frames either, the old
    // animation stops and no new one starts.
    if (pose == PoseEnum::DEATH && !playsTag(right ? tags.right : tags.left)) tags = tagsOf(PoseEnum::HURT);
    if (pose == PoseEnum::SPIN && !playsTag(right ? tags.right : tags.left)) tags = tagsOf(PoseEnum::RISE);
    if (right) {
        checkAndStartAnimation(tags.right, _flipAnimationX);
    } else {
        checkAndStartAnimation(tags.left, false);
    }
}

float GameObject::playingAnimationSeconds() const {
    if (_animationTag < AnimationHelper::firstTag || _animationTag > AnimationHelper::lastTag) return 0;
    const auto* animation =
        dynamic_cast<const engine::FiniteTimeAction*>(_animationActions[slotOf(_animationTag)].get());
    // The slot keeps its action after it was stopped, so the target tells whether it still runs on
    // this object.
    if (animation == nullptr || animation->getTarget() != this) return 0;
    return dynamic_cast<const engine::RepeatForever*>(animation) ? 0 : animation->getDuration();
}

bool GameObject::playsTag(AnimationTagEnum tag) const { return (_playableTags >> slotOf(tag)) & 1u; }

void GameObject::checkAndStartAnimation(AnimationTagEnum tag, bool flip) {
    // A running animation is never restarted. One without frames stays remembered too, so that
    // asking again changes nothing; one stopped from outside (all actions stopped) has lost its
    // target and starts again.
    engine::RefPtr<engine::Action>& slot = _animationActions[slotOf(tag)];
    if (_animationTag == tag && (!playsTag(tag) || (slot && slot->getTarget() == this))) return;
    stopAllMovmentAnimations();
    // Only after the stop above, which resets the mirroring.
    if (flip) setFlippedX(true);
    _animationTag = tag;
    if (!playsTag(tag)) return;
    if (!slot) {
        // The key exists in the map, since playsTag is true only for tags takeOver found there.
        slot = AnimationHelper::actionForTag(tag, _animations[tag]);
        if (!slot) return;
        // Without the tag, stopAllMovmentAnimations could not find the action.
        slot->setTag(tag);
    }
    runAction(slot.get());
}

void GameObject::stopAllMovmentAnimations() {
    setFlippedX(false);
    // Stops by tag, so untagged actions such as the turns and drop of a destroyed object go on.
    for (int tag = AnimationHelper::firstTag; tag <= AnimationHelper::lastTag; ++tag) stopActionByTag(tag);
}

void GameObject::startIdleAnimation() {
    // Uses the right-hand frames whatever the heading is.
    checkAndStartAnimation(AnimationHelper::IDLE_RIGHT, _flipAnimationX);
}

void GameObject::showHitAnimation() { showPose(PoseEnum::HURT); }
