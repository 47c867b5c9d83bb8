#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::getInstance() {
    // Never destroyed: nodes released during static destruction must still find it.
    static auto* instance = new ActionManager();
    return *instance;
}

ActionManager::Target* ActionManager::find(const Node* node) const {
    auto it = _byNode.find(node);
    return it == _byNode.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // Started again while it runs, an action would be stepped twice a frame, and moved over to
    // the second node it would leave the first one standing: it keeps its one run.
    if (action->getTarget()) {
        log("actions", "an action that is still running was started again; ignored");
        return;
    }
    Target* entry = find(target);
    if (!entry) {
        _targets.push_back(std::make_unique<Target>());
        entry = _targets.back().get();
        entry->node = target;
        entry->paused = paused;
        _byNode.emplace(target, entry);
    }
    entry->actions.emplace_back(action);
    ++entry->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Target& target, size_t index) {
    RefPtr<Action> action = std::move(target.actions[index]);
    target.actions[index] = nullptr;
    --target.live;
    _needsCompaction = true;
    if (action->getTarget()) action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Target* target = find(action->getTarget());
    if (!target) return;
    for (size_t i = 0; i < target->actions.size(); ++i) {
        if (target->actions[i] == action) {
            removeAt(*target, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* node) {
    Target* target = find(node);
    if (!target) return;
    for (size_t i = 0; i < target->actions.size(); ++i) {
        if (target->actions[i] && target->actions[i]->getTag() == tag) {
            removeAt(*target, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* node) {
    Target* target = find(node);
    if (!target) return;
    for (size_t i = 0; i < target->actions.size(); ++i)
        if (target->actions[i] && target->actions[i]->getTag() == tag) removeAt(*target, i);
}

void ActionManager::removeAllActionsFromTarget(Node* node) {
    Target* target = find(node);
    if (!target) return;
    for (size_t i = 0; i < target->actions.size(); ++i)
        if (target->actions[i]) removeAt(*target, i);
}

void ActionManager::removeAllActions() {
    for (size_t t = 0; t < _targets.size(); ++t) {
        Target& target = *_targets[t];
        for (size_t i = 0; i < target.actions.size(); ++i)
            if (target.actions[i]) removeAt(target, i);
    }
    if (!_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* node) const {
    Target* target = find(node);
    if (!target) return nullptr;
    for (const RefPtr<Action>& action : target->actions)
        if (action && action->getTag() == tag) return action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* node) const {
    Target* target = find(node);
    return target ? target->live : 0;
}

void ActionManager::pauseTarget(Node* node) {
    if (Target* target = find(node)) target->paused = true;
}

void ActionManager::resumeTarget(Node* node) {
    if (Target* target = find(node)) target->paused = false;
}

void ActionManager::update(float dt) {
    if (_needsCompaction) compact();
    _updating = true;
    // Targets and actions added during the step wait for the next frame.
    const size_t targetCount = _targets.size();
    for (size_t t = 0; t < targetCount; ++t) {
        Target& target = *_targets[t];
        if (!target.paused && target.live > 0) stepTarget(target, dt);
    }
    _updating = false;
    if (_needsCompaction) compact();
}

void ActionManager::stepTarget(Target& target, float dt) {
    const size_t actionCount = target.actions.size();
    for (size_t i = 0; i < actionCount && !target.paused; ++i) {
        // Held for the step: the action may stop itself or its target.
        RefPtr<Action> action = target.actions[i];
        if (!action) continue;
        action->step(dt);
        if (target.actions[i] == action && action->isDone()) removeAt(target, i);
    }
}

void ActionManager::compact() {
    _needsCompaction = false;
    for (const auto& target : _targets) std::erase_if(target->actions, [](const auto& a) { return !a; });
    std::vector<std::unique_ptr<Target>> emptied;
    auto kept = std::stable_partition(_targets.begin(), _targets.end(),
                                      [](const auto& target) { return target->live > 0; });
    for (auto it = kept; it != _targets.end(); ++it) {
        _byNode.erase(it->get()->node.get());
        emptied.push_back(std::move(*it));
    }
    _targets.erase(kept, _targets.end());
    // Releasing the nodes last: a node destroyed here may not see a half-updated manager.
}

}  // namespace engine
