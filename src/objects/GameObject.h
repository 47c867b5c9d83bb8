#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/CharacterDefs.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "objects/AnimationHelper.h"
#include "objects/CollisionTile.h"
#include "objects/Pose.h"

class Bullet;
class LevelContext;

// Base of everything that moves or interacts inside a level. A frame step integrates velocity,
// gravity and jump impulses into the desired position; the kind's tile collision corrects it
// and only then moves the node. Timers count frames; visual timing is done by actions.
//
// Ownership: objects are engine nodes owned by their parent; prototypes are retained by
// Prototypes. `_levelContext` and the bullets of `_ammoVector` are not owned (the bullets are
// nodes of the level's object layer).
class GameObject : public engine::Sprite {
public:
    enum JumpStateEnum : int32_t {
        NO_JUMP = 0,
        JUMP = 1,
        JUMPING = 2,
        DOUBLE_JUMP = 3,
        DOUBLE_JUMPING = 4,
        BOUNCE = 5,
        BOUNCING = 6,
        DIVE = 7,
        LANDED = 8,
    };
    enum MovementStateEnum : int32_t { STOP = 0, MOVE = 1 };
    enum HeadingStateEnum : int32_t { LEFT = 0, RIGHT = 1 };
    enum ObstacleStateEnum : int32_t { NO_OBSTACLE = 0, OBSTACLE_LEFT = 1, OBSTACLE_RIGHT = 2 };
    using AnimationTagEnum = AnimationHelper::AnimationTagEnum;
    using AnimationMap = AnimationHelper::AnimationMap;

    // The base frame step; kinds call it from their own frame step where their rules say so.
    void update(float dt) override;

    virtual GameObject* clone(LevelContext* level) const = 0;
    virtual void aboveCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap);
    virtual void belowCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap);
    virtual void leftCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap);
    virtual void rightCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap);
    virtual void defaultCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap);
    virtual void simpleCollisionCallback();
    virtual void setObstacle(ObstacleStateEnum value) = 0;
    virtual bool decreaseLife();
    virtual bool increaseLife();
    // Leaves the level together with the object's own bullets.
    virtual void removeObject();
    virtual void showDestroyAnimationAndRemove();
    virtual bool shootOrAttackCollision(GameObject* attacker) = 0;
    virtual void startIdleAnimation();
    virtual bool playerCollision();
    virtual bool tileCollision();
    virtual void wakeUp();
    virtual void goToSleep();
    virtual void addAmmo(const std::string& bulletType, LevelContext* level, bool isFriend);

    virtual JumpStateEnum getJumpState() const { return _jumpState; }
    virtual void setJumpState(JumpStateEnum value) { _jumpState = value; }
    virtual MovementStateEnum getMovementState() const { return _movementState; }
    virtual void setMovementState(MovementStateEnum value) { _movementState = value; }
    virtual engine::Vec2 getLastGroundPosition() const { return _lastGroundPosition; }
    virtual engine::Vec2 getDesiredPosition() const { return _desiredPosition; }
    virtual void setDesiredPosition(const engine::Vec2& value) { _desiredPosition = value; }
    virtual engine::Vec2 getVelocity() const { return _velocity; }
    virtual void setVelocity(const engine::Vec2& value) { _velocity = value; }
    virtual std::vector<Bullet*> getAmmoVector() const { return _ammoVector; }
    virtual ObstacleStateEnum getObstacle() const { return _obstacle; }
    virtual bool getOnGround() const { return _onGround; }
    virtual void setOnGround(bool value) { _onGround = value; }
    virtual bool getCanAttack() const { return _canAttack; }
    virtual void setCanAttack(bool value) { _canAttack = value; }
    virtual std::string getType() const { return _type; }
    virtual bool getDisabled() const { return _disabled; }
    virtual void setDisabled(bool value) { _disabled = value; }
    virtual bool getSleeping() const { return _sleeping; }
    virtual void setSleeping(bool value) { _sleeping = value; }
    virtual bool getFlipAnimationX() const { return _flipAnimationX; }
    virtual void setFlipAnimationX(bool value) { _flipAnimationX = value; }
    virtual float getXSpeed() const { return _xSpeed; }
    virtual void setXSpeed(float value) { _xSpeed = value; }
    virtual float getYSpeed() const { return _ySpeed; }
    virtual void setYSpeed(float value) { _ySpeed = value; }
    virtual std::vector<std::string> getBulletTypes() const { return _bulletTypes; }
    virtual void setBulletTypes(const std::vector<std::string>& value) { _bulletTypes = value; }
    virtual HeadingStateEnum getHeadingState() const { return _headingState; }
    virtual void setHeadingState(HeadingStateEnum value) { _headingState = value; }
    virtual bool getCanJump() const { return _canJump; }
    virtual void setCanJump(bool value) { _canJump = value; }
    virtual bool getGravity() const { return _gravity; }
    virtual void setGravity(bool value) { _gravity = value; }
    virtual int32_t getLife() const { return _life; }
    virtual void setLife(int32_t value) { _life = value; }

    // The animation map the object plays (a copy), for tests and the content check.
    AnimationMap getAnimations() const { return _animations; }

    void addJump();
    void addXMovement(float dt);
    void addGravity(float dt);
    void addDirection(float dt);
    // Picks the pose from the state after the step and shows it.
    void setAnimation();
    // Starts the animation of a pose in the object's heading. A landing without frames of its
    // own shows the standing or walking one, a death without frames the hurt one, a spin
    // without frames the rising one.
    void showPose(PoseEnum pose);
    // The tag of the animation started last (0 before the first); it runs until the pose changes.
    int getAnimationTag() const { return _animationTag; }
    // How long the animation started last plays before it rests on its last frame; 0 when it has
    // no frames or loops.
    float playingAnimationSeconds() const;
    void checkAndStartAnimation(AnimationTagEnum tag, bool flip);
    void stopAllMovmentAnimations();
    void showHitAnimation();
    void shootBullet(Bullet* bullet, HeadingStateEnum heading);
    // Takes the object's bullets out of the object layer and forgets them: once their owner has
    // gone nobody fires, pools or steers them, and the pointers would outlive the nodes.
    void removeAmmo();

    // The node kinds of objects and of the player, so that the level's loops tell them apart
    // from its other nodes without a dynamic_cast.
    static constexpr int objectKind = 1;
    static constexpr int playerKind = 2;
    static bool isObjectKind(int kind) { return kind == objectKind || kind == playerKind; }
    bool isPlayer() const { return getKind() == playerKind; }

protected:
    GameObject();
    ~GameObject() override;

    // Shared tail of the kinds' createWithSpriteFrameName: initialises `object` with the cached
    // frame and hands it out autoreleased, or drops it and returns null.
    template <typename T>
    static T* adoptWithSpriteFrameName(T* object, const std::string& frameName) {
        if (object->initWithSpriteFrameName(frameName)) {
            object->autorelease();
            return object;
        }
        object->release();
        return nullptr;
    }
    // What every kind's create() takes over from a character entry.
    void takeOver(const std::string& frameName, const AnimationMap& animationMap);
    // Whether the object's animation cache holds frames for the tag.
    bool playsTag(AnimationTagEnum tag) const;
    // Whether the kind's own state calls for its attack look in this frame step.
    virtual bool showsAttack() const { return false; }
    // The speeds and mirroring of a definition, taken over by every kind but the upgrades, which
    // stand still; describeMotion gives them back (with the frame) for a clone.
    void takeOverMotion(const CharacterDef& def);
    void describeMotion(CharacterDef& def) const;
    // Adds one pooled bullet per bullet type and binds the clone to the level.
    void finishClone(LevelContext* level, bool bulletsAreFriends);
    // Node x moved by dx; y by dy: the step shared by the base frame step and addDirection.
    engine::Vec2 stepOffset(float dt) const;
    // True while `p` lies strictly within one visible screen of this object in both axes.
    bool isWithinOneScreen(const engine::Vec2& p) const;
    // Sleep check shared by enemies and blocks: wakes or parks the object (and its bullets, in
    // flight or not) by the player's distance; true when it sleeps afterwards.
    bool sleepCheck();
    void sleepWithBullets(bool value);
    void wakeUpNearPlayer();
    void goToSleepFarFromPlayer();
    // Tile resolutions shared by the kinds: a ceiling stops the rise; a floor stops a fall only.
    void stopUnderCeiling(const engine::Rect& overlap);
    void landWhileFalling(const engine::Rect& overlap);

    JumpStateEnum _jumpState = NO_JUMP;
    MovementStateEnum _movementState = STOP;
    engine::Vec2 _lastGroundPosition;
    engine::Vec2 _desiredPosition;
    engine::Vec2 _velocity;
    std::vector<Bullet*> _ammoVector;
    ObstacleStateEnum _obstacle = NO_OBSTACLE;
    bool _onGround = false;
    bool _canAttack = false;
    std::string _type;
    bool _disabled = false;
    bool _sleeping = true;
    bool _flipAnimationX = false;
    float _xSpeed = 0;
    float _ySpeed = 0;
    std::vector<std::string> _bulletTypes;
    AnimationMap _animations;
    LevelContext* _levelContext = nullptr;
    HeadingStateEnum _headingState = LEFT;
    bool _canJump = false;
    bool _gravity = true;
    int32_t _life = 0;

    // The look: the pose tracker, the animation started last and the actions made for each tag,
    // kept so that a pose coming back reuses its action instead of building a new one.
    PoseTracker _pose;
    int _animationTag = 0;
    std::array<engine::RefPtr<engine::Action>, AnimationHelper::tagCount> _animationActions;
    uint32_t _playableTags = 0;
};
