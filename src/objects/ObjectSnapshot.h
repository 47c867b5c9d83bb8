#pragma once

#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}
class GameObject;

// The level's objects (the game objects among the nodes it is given, in their order) at one
// moment, each retained while the snapshot lives, so that objects
// may remove themselves or others during a loop over it. Its list comes from a pool and goes
// back when it ends: loops over the objects, nested or not, allocate nothing once the pool has
// grown to the deepest nesting.
class ObjectSnapshot {
public:
    using Nodes = std::vector<engine::RefPtr<GameObject>>;

    class Pool {
    public:
        Pool() = default;
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;
        Nodes* take();
        void giveBack(Nodes* nodes);
        // Lists made ahead for loops nested `lists` deep over up to `objects` nodes.
        void reserve(size_t lists, size_t objects);

    private:
        std::vector<std::unique_ptr<Nodes>> _lists;
        size_t _inUse = 0;
    };

    ObjectSnapshot(Pool& pool, const std::vector<engine::Node*>& nodes);
    ~ObjectSnapshot();
    ObjectSnapshot(ObjectSnapshot&& other) noexcept;
    ObjectSnapshot(const ObjectSnapshot&) = delete;
    ObjectSnapshot& operator=(const ObjectSnapshot&) = delete;
    ObjectSnapshot& operator=(ObjectSnapshot&&) = delete;

    Nodes::const_iterator begin() const { return _nodes->begin(); }
    Nodes::const_iterator end() const { return _nodes->end(); }
    size_t size() const { return _nodes->size(); }

private:
    Pool* _pool;
    Nodes* _nodes;
};
