#pragma once

#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node. Actions are stepped in the order they were started; an action
// finishing or a node being removed during the step is safe.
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

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;  // retained through `keepAlive` while the action runs
        RefPtr<Node> keepAlive;
        bool paused = false;
        bool removed = false;
    };
    std::vector<Entry> _entries;
    bool _updating = false;
};

}  // namespace engine
