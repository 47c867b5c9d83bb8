#include "objects/ObjectSnapshot.h"

#include "engine/scene/Node.h"
#include "objects/GameObject.h"

// Lists are handed out last-taken-first-returned, as nested loops end in reverse order; the
// ones below _inUse are taken.
ObjectSnapshot::Nodes* ObjectSnapshot::Pool::take() {
    if (_inUse == _lists.size()) _lists.push_back(std::make_unique<Nodes>());
    return _lists[_inUse++].get();
}

void ObjectSnapshot::Pool::reserve(size_t lists, size_t objects) {
    while (_lists.size() < lists) _lists.push_back(std::make_unique<Nodes>());
    for (const std::unique_ptr<Nodes>& list : _lists) list->reserve(objects);
}

void ObjectSnapshot::Pool::giveBack(Nodes* nodes) {
    nodes->clear();  // releases the nodes, keeps the capacity
    for (size_t i = _inUse; i-- > 0;) {
        if (_lists[i].get() != nodes) continue;
        // Keep the taken ones together below _inUse.
        std::swap(_lists[i], _lists[_inUse - 1]);
        --_inUse;
        return;
    }
}

ObjectSnapshot::ObjectSnapshot(Pool& pool, const std::vector<engine::Node*>& nodes)
    : _pool(&pool), _nodes(pool.take()) {
    // With room to spare: effects and shots join the layer while the level runs.
    if (_nodes->capacity() < nodes.size()) _nodes->reserve(nodes.size() + nodes.size() / 2);
    for (engine::Node* node : nodes)
        if (GameObject::isObjectKind(node->getKind())) _nodes->emplace_back(static_cast<GameObject*>(node));
}

ObjectSnapshot::~ObjectSnapshot() {
    if (_nodes != nullptr) _pool->giveBack(_nodes);
}

ObjectSnapshot::ObjectSnapshot(ObjectSnapshot&& other) noexcept : _pool(other._pool), _nodes(other._nodes) {
    other._nodes = nullptr;
}
