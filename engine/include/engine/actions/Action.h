#pragma once

#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node does over time. An action is started on one target at a time; the action
// manager retains running actions and steps them each frame. Subclass ActionInterval for your
// own timed actions (override update(t) with t in [0, 1]).
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target) { _target = target; }
    virtual void stop() { _target = nullptr; }
    virtual bool isDone() const = 0;
    // Advance by dt seconds.
    virtual void step(float dt) = 0;
    // Progress in [0, 1].
    virtual void update(float t) { (void)t; }
    // A fresh copy that has not run (actions can be reused through clones).
    virtual Action* clone() const = 0;

    // Actions come and go with every jump, hit and change of animation: their memory is taken
    // from lists of freed blocks by size, so that once those have grown no action allocates.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;  // not owning: the target owns its actions
    int _tag = INVALID_TAG;
};

// An action with a duration in seconds. A zero duration completes in the frame it starts.
// Elapsed time counts from the first step: a 1 s action started before frame 1 ends in frame 60
// at 60 frames a second.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float d) { _duration = d; }
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float _duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    float getElapsed() const { return _elapsed; }
    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float duration);

private:
    float _elapsed = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInstant* clone() const override = 0;

private:
    bool _done = false;
};

}  // namespace engine
