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

ActionManager::Target* ActionManager::find(const Node* node) { return node ? node->_actionTarget : nullptr; }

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
        if (_spare.empty()) reserveTargets(std::max<size_t>(1, _targets.size() / 4));
        _targets.push_back(std::move(_spare.back()));
        _spare.pop_back();
        entry = _targets.back().get();
        entry->node = target;
        entry->paused = paused;
        target->_actionTarget = entry;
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

void ActionManager::reserveTargets(size_t count) {
    if (_spare.size() >= count) return;
    const size_t entries = _targets.size() + count;
    // Every entry can come back to the spares at once: with room for all of them made here,
    // compaction never allocates, and neither does the next node that starts an action.
    for (auto* list : {&_targets, &_spare, &_emptied}) list->reserve(entries);
    while (_spare.size() < count) {
        _spare.push_back(std::make_unique<Target>());
        // Room for the few actions a node runs at once, used again with the entry.
        _spare.back()->actions.reserve(8);
    }
}

void ActionManager::compact() {
    _needsCompaction = false;
    for (const auto& target : _targets) std::erase_if(target->actions, [](const auto& a) { return !a; });
    // In place, keeping the order (stable_partition would take a buffer).
    size_t kept = 0;
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i]->live > 0) {
            if (kept != i) std::swap(_targets[kept], _targets[i]);
            ++kept;
        } else {
            _targets[i]->node->_actionTarget = nullptr;
        }
    }
    for (size_t i = kept; i < _targets.size(); ++i) _emptied.push_back(std::move(_targets[i]));
    _targets.resize(kept);
    // Releasing the nodes last: a node destroyed here may not see a half-updated manager. A
    // node released here may start or stop actions in its destructor, so the list is taken
    // out of the member first.
    while (!_emptied.empty()) {
        std::unique_ptr<Target> entry = std::move(_emptied.back());
        _emptied.pop_back();
        entry->actions.clear();
        entry->live = 0;
        entry->paused = false;
        entry->node = nullptr;
        _spare.push_back(std::move(entry));
    }
}

}  // namespace engine
