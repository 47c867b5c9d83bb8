#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

// A vertical scroll view: it clips its children to its own rectangle and moves an inner
// container (whose size may be larger) by touch dragging, bouncing back at the ends. Positioned
// by its bottom-left corner. The container is never shorter than the view; a shorter one is
// stretched to the view's height, its content staying at the top.
class ScrollView : public Layer {
public:
    static ScrollView* create(const Size& viewSize);

    Node* getContainer() const { return _container; }
    // Children added to the scroll view go into the container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    // Empties the container; the view itself stays usable.
    void removeAllChildren(bool cleanup = true) override;

    // Both reset the scroll to the top.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setViewSize(const Size& size);
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    void setScrollBarEnabled(bool enabled) { _scrollBar = enabled; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    // The container's top edge at the view's top (offset 0).
    void jumpToTop();
    // Scrolls until the container's bottom edge meets the view's bottom over `seconds`,
    // decelerating towards the end when attenuated (linear otherwise). A touch stops it.
    void scrollToBottom(float seconds, bool attenuated = true);
    bool isAutoScrolling() const { return _autoScrollDuration > 0; }
    // How far the container is scrolled from the top, in points (0 at the top).
    float getScrolledDistance() const;

    void update(float dt) override;
    bool getClipRect(Rect& worldRect) const override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;  // the scroll bar
    void onEnter() override;
    void onExit() override;

protected:
    using Layer::init;
    bool init(const Size& viewSize);

private:
    float minContainerY() const;
    float maxContainerY() const;
    void setContainerY(float y);
    void stepAutoScroll(float dt);
    void stepBounce(float dt);
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    Node* _container = nullptr;  // a child; not owning
    EventListenerTouchOneByOne* _listener = nullptr;
    bool _bounce = true, _scrollBar = true, _touchEnabled = true;
    bool _dragging = false;
    float _autoScrollTime = 0, _autoScrollDuration = 0, _autoScrollStartY = 0, _autoScrollEndY = 0;
    bool _autoScrollAttenuated = true;
};

}  // namespace engine
