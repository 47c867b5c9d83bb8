#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Animation;
class Sprite;

// Every create() returns an autoreleased action (null for invalid arguments).

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
protected:
    Vec2 _start, _end;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
protected:
    Vec2 _delta, _start, _previous;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
protected:
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
protected:
    float _byX = 1, _byY = 1;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
protected:
    float _delta = 0, _start = 0;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
protected:
    float _end = 0, _start = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
protected:
    uint8_t _from = 255, _to = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
protected:
    Color3B _from, _to;
};

// Blinks: toggles visibility `times` times over the duration, restoring it at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
protected:
    int _times = 1;
    bool _originalVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
};

class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    void update(float t) override;
    FlipX* clone() const override;
protected:
    bool _flipped = false;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
protected:
    Vec2 _position;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    void update(float t) override;
    CallFunc* clone() const override;
protected:
    std::function<void()> _callback;
};

// Removes the target from its parent (with cleanup) when it runs.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
    RemoveSelf* clone() const override;
};

// Runs its actions one after another; zero-duration steps run in the same frame.
// The children of a sequence or spawn: the first six are held inside the action itself, so the
// short composites made for every jump and hit allocate no list of their own.
class ChildActions {
public:
    struct Child {
        RefPtr<FiniteTimeAction> action;
        bool stopped = false;  // a spawn's child that has finished
    };
    void add(FiniteTimeAction* action) {
        if (_count < INSIDE) {
            _inside[_count].action = action;
        } else {
            _more.push_back({action, false});
        }
        ++_count;
    }
    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    Child& operator[](size_t i) { return i < INSIDE ? _inside[i] : _more[i - INSIDE]; }
    const Child& operator[](size_t i) const { return i < INSIDE ? _inside[i] : _more[i - INSIDE]; }

private:
    static constexpr size_t INSIDE = 6;
    Child _inside[INSIDE];
    std::vector<Child> _more;
    size_t _count = 0;
};

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
protected:
    ChildActions _actions;
    size_t _current = 0;
    bool _currentStarted = false;
    float _currentElapsed = 0;
    bool _done = false;

private:
    template <typename Actions>
    static Sequence* build(const Actions& actions);
};

// Runs its actions together; done when the longest one is.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Spawn* clone() const override;
protected:
    ChildActions _actions;

private:
    template <typename Actions>
    static Spawn* build(const Actions& actions);
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return _inner.get(); }
protected:
    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 1, _count = 0;
    bool _innerStarted = false;
    float _innerElapsed = 0;
};

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return _inner.get(); }
protected:
    RefPtr<ActionInterval> _inner;
    float _innerElapsed = 0;
};

// Keeps the target (a layer or scene) positioned so that the followed node (a descendant of
// the target) stays centred in the visible area, clamped so that the view never leaves the
// boundary rectangle, given in the target's own space (where its children live; a tile map's
// bounding box, say). A boundary smaller than the screen is centred. An empty boundary means no
// clamping. Ends when the followed node stops running.
class Follow : public Action {
public:
    static Follow* create(Node* followed, const Rect& boundary = Rect::ZERO);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    Follow* clone() const override;
protected:
    RefPtr<Node> _followed;
    Rect _boundary;
    bool _bounded = false;
    Vec2 _halfScreen;
    float _leftBound = 0, _rightBound = 0, _bottomBound = 0, _topBound = 0;
};

// Plays an animation's frames on a sprite; restores the original frame at the end when the
// animation asks for it.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animation* getAnimation() const { return _animation.get(); }
protected:
    RefPtr<Animation> _animation;
    int _lastFrame = -1;
    RefPtr<Ref> _originalFrame;  // a SpriteFrame
    Sprite* _sprite = nullptr;   // the target as a sprite, found once at the start
};

}  // namespace engine
