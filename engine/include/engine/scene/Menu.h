#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {

class Label;
class Sprite;
class EventListenerTouchOneByOne;
class EventListenerKeyboard;
class Touch;

// A button: a node with a callback, a selected look and an enabled flag. Anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    void setCallback(Callback callback) { _callback = std::move(callback); }
    // Runs the callback when the item is enabled; the item stays alive while it runs.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    // The item's rectangle in its parent's (the menu's) space; what touches are tested against.
    Rect rect() const;

protected:
    bool initWithCallback(Callback callback);
    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

// A button made of sprites: normal, selected (optional) and disabled (optional) images. The
// content size is the normal image's. Images become children anchored at the item's bottom-left
// corner; only the one matching the state is visible. create() gives null without a normal image
// (e.g. when its sprite frame was missing), and setNormalImage(nullptr) keeps the current one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);
    void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image);

private:
    Node* _normal = nullptr;  // children of the item; not owning
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

// A button made of a label. Selected, the label grows a little; disabled, it turns grey. The
// item takes the label's size when the label is set: after changing the text, set it again.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback callback);

    Node* getLabel() const { return _label; }
    void setLabel(Node* label);
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    bool initWithLabel(Node* label, Callback callback);

private:
    Node* _label = nullptr;
    Color3B _disabledColor = Color3B::GRAY;
    Color3B _colorBackup = Color3B::WHITE;
    float _originalScale = 1;
};

// Holds menu items and routes touches to them: a touch that begins on an enabled item selects
// it, moving off deselects (and back on selects again), ending on it activates it once; ending
// anywhere else, another item included, does nothing. One touch at a time; the menu claims and
// swallows the touches it tracks. Keyboard selection (up, down, activate) walks the enabled items
// in child order, wrapping around, and shows the selected item's look with a gentle scale pulse;
// when enabled, the menu listens for the arrow keys, W/S, Enter, Return and Space itself.
// Adding a null item (a button whose image was missing) is logged and ignored.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    // Keyboard selection.
    void setKeyboardEnabled(bool enabled);
    void selectNext();
    void selectPrevious();
    void activateSelected();
    MenuItem* getKeyboardSelection() const;

    // Touch routing, public so that tests and owners can drive it.
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    void onEnter() override;
    void onExit() override;

protected:
    bool init() override;
    MenuItem* itemForTouch(Touch* touch) const;

private:
    std::vector<MenuItem*> items() const;
    std::vector<MenuItem*> enabledItems() const;
    bool isTracking(const Touch* touch) const;
    void setKeyboardItem(MenuItem* item);
    void onKeyPressed(KeyCode key);
    void addKeyListener();
    void removeKeyListener();
    bool _enabled = true;
    bool _keyboardEnabled = false;
    // Held, not just pointed at, so that an item removed while selected cannot dangle; both are
    // used only while the item is still one of the menu's children.
    RefPtr<MenuItem> _selectedItem;  // touch selection
    int _trackedTouchId = -1;
    RefPtr<MenuItem> _keyboardItem;
    float _pulseBaseScale = 1;                             // the keyboard item's scale before its pulse
    EventListenerTouchOneByOne* _touchListener = nullptr;  // the dispatcher holds them
    EventListenerKeyboard* _keyListener = nullptr;
};

}  // namespace engine
