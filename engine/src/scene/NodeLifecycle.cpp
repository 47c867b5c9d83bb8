/*
 * Ties a node's actions, per-frame updates and children to its time on stage. The action methods
 * keep nothing here but pass the node to the shared ActionManager as the target, while update
 * scheduling goes through Director. onEnter() and onExit() walk the subtree and keep _running and
 * _paused in step with it; cleanup() drops actions and updates for the whole subtree.
 */
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node that has not entered is added as paused; the resume() in onEnter()
    // covers that target.
    ActionManager::getInstance().addAction(action, this, !_running || _paused);
    return action;
}

void Node::stopAction(Action* action) { ActionManager::getInstance().removeAction(action); }
void Node::stopActionByTag(int tag) { ActionManager::getInstance().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { ActionManager::getInstance().removeAllActionsByTag(tag, this); }
void Node::stopAllActions() { ActionManager::getInstance().removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::getInstance().getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return ActionManager::getInstance().getNumberOfRunningActionsInTarget(this);
}

void Node::pause() {
    _paused = true;
    ActionManager::getInstance().pauseTarget(this);
}

void Node::resume() {
    _paused = false;
    ActionManager::getInstance().resumeTarget(this);
}

void Node::scheduleUpdate() {
    // The flag keeps a repeated call from registering the node with Director twice.
    if (_updateScheduled) return;
    _updateScheduled = true;
    Director::getInstance().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (!_updateScheduled) return;
    _updateScheduled = false;
    Director::getInstance().unscheduleUpdate(this);
}

void Node::update(float dt) { (void)dt; }

void Node::scheduleOnce(std::function<void(float)> callback, float delay, int tag) {
    // The callback receives the requested delay, not the time that really passed.
    auto* call = CallFunc::create([callback = std::move(callback), delay] { callback(delay); });
    Action* action = Sequence::create({DelayTime::create(delay), call});
    // The tag goes on the whole sequence, so stopActionByTag() can cancel the call before it
    // fires.
    action->setTag(tag);
    runAction(action);
}

// A retained copy: a child's callbacks may add, remove or destroy its siblings.
std::vector<RefPtr<Node>> Node::retainedChildren() const {
    const std::vector<Node*>& children = getChildren();
    return {children.begin(), children.end()};
}

void Node::onEnter() {
    _running = true;
    resume();
    // The parent test skips a child that a sibling's callback has removed since the copy was made;
    // the running test skips one that has already entered.
    for (const RefPtr<Node>& child : retainedChildren())
        if (child->_parent == this && !child->_running) child->onEnter();
}

void Node::onExit() {
    for (const RefPtr<Node>& child : retainedChildren())
        if (child->_parent == this && child->_running) child->onExit();
    pause();
    _running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    for (const RefPtr<Node>& child : retainedChildren()) child->cleanup();
}

}  // namespace engine
