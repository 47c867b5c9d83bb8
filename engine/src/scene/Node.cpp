#include "engine/scene/Node.h"

#include <algorithm>

#include "base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Insertion order shared by all nodes, so equal-z siblings keep the order they were added in.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Node* Node::create() {
    auto* node = new Node();
    return autoreleased(node, node->init());
}

Node::~Node() {
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    if (_updateScheduled) Director::getInstance().unscheduleUpdate(this);
    EventDispatcher::getInstance().removeEventListenersForNode(this);
}

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : 0); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A second parent would leave the node in two child lists: refuse it, loudly.
    if (!child || child == this || child->_parent) {
        log("Node", child && child->_parent ? "addChild of a node that already has a parent ignored"
                                            : "addChild of a null node or of the node itself ignored");
        return;
    }
    child->retain();
    child->_parent = this;
    child->_tag = tag;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    // Appending in z order is the common case and keeps the list sorted without a sort.
    if (!_children.empty() && _children.back()->_localZOrder > localZOrder) _childrenDirty = true;
    _children.push_back(child);
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
    if (_running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    // The child's exit or cleanup may remove it from here itself, dropping our reference.
    const RefPtr<Node> keepAlive(child);
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have changed the list (a child removing a sibling): look the child up again.
    it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    _children.erase(it);
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (const RefPtr<Node>& child : retainedChildren()) {
        if (child->_parent != this) continue;
        if (child->_running) child->onExit();
        if (cleanup) child->cleanup();
    }
    // Detached in one pass: erasing them one by one from the front would be quadratic.
    std::vector<Node*> children;
    children.swap(_children);
    for (Node* child : children) {
        if (child->_running) child->onExit();  // added by one of the exits above
        child->_parent = nullptr;
        child->release();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren())
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren())
        if (child->_name == name) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return _children;
}

void Node::sortChildrenIfNeeded() const {
    if (!_childrenDirty) return;
    std::sort(_children.begin(), _children.end(), [](const Node* lhs, const Node* rhs) {
        if (lhs->_localZOrder != rhs->_localZOrder) return lhs->_localZOrder < rhs->_localZOrder;
        return lhs->_orderOfArrival < rhs->_orderOfArrival;
    });
    _childrenDirty = false;
}

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;
    _localZOrder = z;
    // A reordered node goes behind the siblings it now shares its z with, as if newly added.
    _orderOfArrival = nextOrderOfArrival();
    if (_parent) _parent->_childrenDirty = true;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::draw(Renderer& renderer, const AffineTransform& toWorld) {
    (void)renderer;
    (void)toWorld;
}

}  // namespace engine
