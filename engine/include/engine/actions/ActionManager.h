#pragma once

#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

// What the manager keeps for one node while it has actions; the node points to it, so that
// finding a node's actions is one read, not a look-up.
struct ActionTarget {
    RefPtr<Node> node;  // a node with running actions stays alive until they are removed
    std::vector<RefPtr<Action>> actions;  // null marks a removed action until compaction
    size_t live = 0;                       // non-null entries of `actions`
    bool paused = false;
};

// Runs the actions of every node: targets in the order they got their first action, each
// target's actions in the order they were started. Actions finishing, being started or stopped,
// and nodes being removed during the step are all safe. Removing an action calls its stop().
// An action runs on one target at a time: starting one that is still running (on any node, or
// inside a sequence) is ignored with a log line; once it has finished or been stopped it may run
// again.
class ActionManager {
public:
    static ActionManager& getInstance();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    // Makes ready entries for `count` more nodes to start actions without allocating (a level
    // does at load, for the effects its events start).
    void reserveTargets(size_t count);

private:
    ActionManager() = default;
    using Target = ActionTarget;
    static Target* find(const Node* node);
    void removeAt(Target& target, size_t index);
    void stepTarget(Target& target, float dt);
    // Drops removed actions and targets without actions; deferred so that removing the actions
    // of many nodes stays linear.
    void compact();

    // Targets in the order of their first action; each target's actions in start order.
    std::vector<std::unique_ptr<Target>> _targets;
    // Entries of nodes whose actions all ended, kept with their lists' capacity for the next
    // node, so that actions coming and going allocate nothing once these have grown.
    std::vector<std::unique_ptr<Target>> _spare;
    std::vector<std::unique_ptr<Target>> _emptied;
    bool _updating = false;
    bool _needsCompaction = false;
};

}  // namespace engine
