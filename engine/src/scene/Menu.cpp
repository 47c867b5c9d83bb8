/*
 * Turns touches into selection and activation of the menu's items. Between onEnter() and onExit()
 * a swallowing touch listener feeds the touch handlers: a touch that begins on an item makes it
 * the tracked one, sliding off and back toggles its selected state, and lifting the finger over it
 * activates it. _selectedItem doubles as the sign that a touch is being tracked, so ending,
 * cancelling and leaving the scene all clear it.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

namespace engine {

namespace {

// Hidden and disabled items neither take touches nor the keyboard selection.
bool selectable(const MenuItem& item) { return item.isEnabled() && item.isVisible(); }

}  // namespace

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    for (MenuItem* item : items) menu->addChild(item);
    menu->autorelease();
    return menu;
}

bool Menu::init() { return Layer::init(); }

// A null child is logged and skipped, so a createWithArray() list with a missing item still yields
// a menu with the others.
void Menu::addChild(Node* child) {
    if (child) {
        Layer::addChild(child);
    } else {
        log("menu", "a missing item was not added");
    }
}

void Menu::addChild(Node* child, int localZOrder) {
    if (child) {
        Layer::addChild(child, localZOrder);
    } else {
        log("menu", "a missing item was not added");
    }
}

void Menu::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        Layer::addChild(child, localZOrder, tag);
    } else {
        log("menu", "a missing item was not added");
    }
}

// getChildren() sorts by z order first, so the items come back to front; children that are not
// menu items are left out.
std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> found;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) found.push_back(item);
    }
    return found;
}

std::vector<MenuItem*> Menu::enabledItems() const {
    std::vector<MenuItem*> found = items();
    std::erase_if(found, [](const MenuItem* item) { return !selectable(*item); });
    return found;
}

// The front-most item under the touch: later children are drawn on top. Walks the children in
// place, since a held finger asks this on every move.
MenuItem* Menu::itemForTouch(Touch* touch) const {
    // The items' rectangles are compared in the menu's own space, so the touch is converted once
    // up front.
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && selectable(*item) && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

// Stacks the items from top to bottom, centred on y = 0. Starting at -padding cancels the one gap
// too many: heights 20 and 40 with padding 10 make 70, so the items' centres land at 25 and -15.
// Hidden items take up room too.
void Menu::alignItemsVertically(float padding) {
    const std::vector<MenuItem*> all = items();
    float height = -padding;
    for (MenuItem* item : all) height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2;
    for (MenuItem* item : all) {
        const float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

// The same from left to right: widths 20 and 40 with padding 10 start at x = -35 and put the
// centres at -25 and 15.
void Menu::alignItemsHorizontally(float padding) {
    const std::vector<MenuItem*> all = items();
    float width = -padding;
    for (MenuItem* item : all) width += item->getContentSize().width * item->getScaleX() + padding;
    float x = -width / 2;
    for (MenuItem* item : all) {
        const float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

bool Menu::isTracking(const Touch* touch) const { return _selectedItem && touch->getId() == _trackedTouchId; }

bool Menu::onTouchBegan(Touch* touch) {
    // One finger at a time: while an item is tracked, a second touch is turned down here.
    if (!_enabled || !isVisible() || _selectedItem) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    _selectedItem = item;
    _trackedTouchId = touch->getId();
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!isTracking(touch)) return;
    // Asking again on each move also drops the selected state of an item that gets hidden or
    // disabled under the finger.
    const bool over = itemForTouch(touch) == _selectedItem.get();
    if (over && !_selectedItem->isSelected()) _selectedItem->selected();
    if (!over && _selectedItem->isSelected()) _selectedItem->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!isTracking(touch)) return;
    RefPtr<Menu> keepAlive(this);  // the callback may remove the menu
    // Tracking ends before the callback runs, so a callback that takes the menu off the scene
    // leaves onExit() no touched item to reset.
    RefPtr<MenuItem> item = std::move(_selectedItem);
    _selectedItem = nullptr;
    const bool over = itemForTouch(touch) == item.get();
    // Unselected before activation, so the callback finds the item back in its normal state.
    if (item->isSelected()) item->unselected();
    if (over) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!isTracking(touch)) return;
    if (_selectedItem->isSelected()) _selectedItem->unselected();
    _selectedItem = nullptr;
}

void Menu::onEnter() {
    Layer::onEnter();
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    _touchListener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    _touchListener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    _touchListener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(_touchListener, this);
    if (_keyboardEnabled) addKeyListener();
}

void Menu::onExit() {
    // The listener's callbacks hold a bare pointer to this menu, so it must not outlive the menu's
    // time in the scene.
    if (_touchListener) EventDispatcher::getInstance().removeEventListener(_touchListener);
    _touchListener = nullptr;
    removeKeyListener();
    // With the listener gone no end or cancel will arrive, so the held item is reset here.
    if (_selectedItem && _selectedItem->isSelected()) _selectedItem->unselected();
    _selectedItem = nullptr;
    Layer::onExit();
}

}  // namespace engine
