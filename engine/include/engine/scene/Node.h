#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

struct ActionTarget;

class Action;
class Renderer;
class Scene;

// A node of the scene graph. Children are owned (retained) by their parent and kept ordered by
// local z-order, then by insertion. Position is the anchor point's place in the parent's space
// (y up); the anchor is a fraction of the content size. Transform order: translate to position,
// rotate (clockwise degrees), scale, flip, then move the anchor to the origin. The additional
// transform is applied on top (in the parent's space) and changes what is drawn and the
// bounding box, never the position.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;

    // Tree. addChild retains the child; removing releases it (stopping its actions when asked).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    // Virtual so that nodes keeping their own records of their children (a map layer's cells, a
    // scroll view's container) stay consistent.
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Ordered by z, then insertion. Reordering is applied lazily before drawing and here.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    // What kind of node a subclass says it is (0 unless it says), so that loops over many
    // nodes can pick out theirs without a dynamic_cast each.
    int getKind() const { return _kind; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    // Position given in fractions of the parent's content size.
    void setNormalizedPosition(const Vec2& fraction);
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    void setScale(float scale) { setScaleX(scale); setScaleY(scale); }
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    // Mirror the node's own content and its children horizontally about the anchor.
    virtual void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    virtual void setFlippedY(bool flipped);
    bool isFlippedY() const { return _flippedY; }
    void setAdditionalTransform(const AffineTransform* transform);  // null clears it
    void setIgnoreAnchorPointForPosition(bool ignore);

    // Transform from this node's space to the parent's (includes the additional transform).
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;  // relative to the anchor
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle mapped into the parent's space.
    Rect getBoundingBox() const;

    // Appearance. Opacity and colour cascade to children when cascading is enabled (the
    // default for every node): a child shows its own value times the parent's displayed one.
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }

    // Actions. Actions of a node that is not running wait until it enters (onEnter resumes
    // them, onExit pauses them). While a node has actions, the action manager keeps it alive;
    // removal with cleanup stops them.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // Pause or resume this node's actions and scheduled update (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // Per-frame update(dt), called by the director while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return _updateScheduled; }
    virtual void update(float dt);
    // Run a callback once after a delay, in seconds (implemented with actions).
    void scheduleOnce(std::function<void(float)> callback, float delay, int tag = INVALID_TAG);

    // Life cycle: a node is running while it is inside the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    virtual void cleanup();  // stops actions and update, recursively
    bool isRunning() const { return _running; }
    Scene* getScene() const;

    // Drawing: the renderer calls draw() with the node-to-world transform for the node's own
    // content; children are visited by the renderer in z order (negative z before the node).
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld);
    // Nodes that clip their children (scroll views) return their clip rectangle in world space.
    virtual bool getClipRect(Rect& worldRect) const { (void)worldRect; return false; }
    // Nodes that know where their children lie (tile layers) may pass to `visit`, in drawing
    // order, only those that can show inside `view` (a rectangle in the node's own space) and
    // return true; false, before any visit: every child is visited as usual.
    virtual bool visitChildrenShowingIn(const Rect& view, const std::function<void(Node*)>& visit) {
        (void)view;
        (void)visit;
        return false;
    }

protected:
    Node() = default;
    virtual bool init() { return true; }
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);
    void sortChildrenIfNeeded() const;
    void setKind(int kind) { _kind = kind; }
    std::vector<RefPtr<Node>> retainedChildren() const;

private:
    friend class ActionManager;

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    mutable bool _childrenDirty = false;
    uint64_t _orderOfArrival = 0;
    int _localZOrder = 0;
    int _tag = INVALID_TAG;
    int _kind = 0;
    std::string _name;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _flippedX = false, _flippedY = false;
    bool _ignoreAnchorPointForPosition = false;
    bool _hasAdditionalTransform = false;
    AffineTransform _additionalTransform;

    bool _visible = true;
    uint8_t _opacity = 255, _displayedOpacity = 255;
    Color3B _color, _displayedColor;
    bool _cascadeOpacity = true, _cascadeColor = true;

    bool _running = false;
    bool _paused = false;
    bool _updateScheduled = false;
    ActionTarget* _actionTarget = nullptr;  // set by the action manager while actions run
};

}  // namespace engine
