/*
 * Takes objects out of the level and runs the pool of bullets each shooter carries. Bullets are
 * cloned hidden, and a shot resets and shows an existing node instead of making one. A destroyed
 * bullet only drops and hides again, while other objects drop, hide and then leave together with
 * their pool.
 */
#include <algorithm>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "engine/actions/Actions.h"
#include "objects/Bullet.h"
#include "objects/GameObject.h"
#include "objects/Prototypes.h"

void GameObject::removeObject() {
    removeAmmo();
    // Must come last: the parent owns the node, so this may free the object and its members.
    removeFromParent();
}

void GameObject::removeAmmo() {
    for (Bullet* bullet : _ammoVector) bullet->removeFromParent();
    _ammoVector.clear();
}

void GameObject::showDestroyAnimationAndRemove() {
    const float y = getPositionY();
    const float unit = static_cast<float>(Constants::getOffset());
    stopAllActions();
    // At or below the bottom there is nothing to spin through: no turns and an immediate drop.
    const float turns = std::max(0.0f, 2 * y / unit);
    // The count is cut to whole turns: a height of 1.7 units gives 3.4, so 3 turns of half a
    // second, while the drop takes 0.34 seconds.
    if (turns >= 1)
        runAction(engine::Repeat::create(engine::RotateBy::create(0.5f, -360), static_cast<unsigned>(turns)));
    const engine::Vec2 target(0.99f * getPositionX(), -getContentSize().height);
    engine::FiniteTimeAction* move = engine::MoveTo::create(std::max(0.0f, (y / unit) / 5), target);
    if (dynamic_cast<Bullet*>(this) != nullptr) {
        // A bullet stays in its owner's pool, hidden, ready to be fired again.
        runAction(engine::Sequence::create({move, engine::Hide::create()}));
        return;
    }
    runAction(engine::Sequence::create(
        {move, engine::Hide::create(), engine::CallFunc::create([this] { removeObject(); })}));
}

void GameObject::addAmmo(const std::string& bulletType, LevelContext* level, bool isFriend) {
    Bullet* prototype = Prototypes::getInstance().getBulletObject(bulletType);
    if (prototype == nullptr) return;  // the character check reports unknown bullet names
    Bullet* bullet = prototype->clone(level);
    if (bullet == nullptr) return;
    bullet->setVisible(false);
    bullet->setIsFriend(isFriend);
    _ammoVector.push_back(bullet);
}

void GameObject::shootBullet(Bullet* bullet, HeadingStateEnum heading) {
    // Clears what the last use left behind: a destroyed bullet may still be turning or dropping,
    // and the Hide at the end of that drop would swallow the new shot.
    bullet->stopAllActions();
    bullet->setRotation(0);
    bullet->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bullet->setVisible(true);
    bullet->setDisabled(false);
    bullet->setSleeping(false);
    bullet->resetLifeTime();
    bullet->runAction(engine::Sequence::create({engine::FadeIn::create(0.0001f), engine::Show::create()}));
    bullet->setPosition(getPosition());
    // Set before showPose, which picks the left or right frames by the heading.
    bullet->setHeadingState(heading);
    bullet->showPose(PoseEnum::IDLE);  // its flight frames; the bullet's own step mirrors it
    if (bullet->getBulletRotation() && (heading == RIGHT || heading == LEFT)) {
        const float degrees = heading == RIGHT ? 360.0f : -360.0f;
        bullet->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, degrees)));
    }
    AudioPlayer::playFx(Constants::getInstance().shootSound);
}
