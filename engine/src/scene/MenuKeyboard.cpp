/*
 * Lets the keyboard move a selection through the menu's enabled, visible items and activate it.
 * Key presses go through onKeyPressed() to the select and activate methods, and setKeyboardItem()
 * makes each change of selection, moving the selected state and the scale pulse from the old item
 * to the new one. The candidates are gathered afresh on each step, so items may come and go in
 * between.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Menu.h"

namespace engine {

namespace {

// Tag of the scale pulse that marks the keyboard selection.
constexpr int PULSE_TAG = 0x4D50;
constexpr float PULSE_SCALE = 1.08f;
constexpr float PULSE_HALF_PERIOD = 0.4f;

}  // namespace

MenuItem* Menu::getKeyboardSelection() const {
    // The reference keeps a removed item alive, so its parent tells whether it still counts as
    // selected.
    return _keyboardItem && _keyboardItem->getParent() == this ? _keyboardItem.get() : nullptr;
}

void Menu::setKeyboardEnabled(bool enabled) {
    if (enabled == _keyboardEnabled) return;
    _keyboardEnabled = enabled;
    if (!enabled) {
        setKeyboardItem(nullptr);
        removeKeyListener();
    } else if (isRunning()) {
        addKeyListener();
    }
}

void Menu::selectNext() {
    const std::vector<MenuItem*> candidates = enabledItems();
    if (candidates.empty()) return setKeyboardItem(nullptr);
    const auto current = std::find(candidates.begin(), candidates.end(), getKeyboardSelection());
    const bool none = current == candidates.end();
    // Wraps from the last item to the first; a selection that was disabled, hidden or removed is
    // not found and also restarts at the first.
    setKeyboardItem(none || current + 1 == candidates.end() ? candidates.front() : *(current + 1));
}

void Menu::selectPrevious() {
    const std::vector<MenuItem*> candidates = enabledItems();
    if (candidates.empty()) return setKeyboardItem(nullptr);
    const auto current = std::find(candidates.begin(), candidates.end(), getKeyboardSelection());
    const bool none = current == candidates.end();
    // The mirror image: from the first item, or from none, to the last.
    setKeyboardItem(none || current == candidates.begin() ? candidates.back() : *(current - 1));
}

void Menu::activateSelected() {
    // Holds the item through its callback, which may change the selection.
    RefPtr<MenuItem> item = getKeyboardSelection();
    if (!item) return;
    RefPtr<Menu> keepAlive(this);  // the callback may remove the menu
    item->activate();
}

void Menu::setKeyboardItem(MenuItem* item) {
    if (item == _keyboardItem.get()) return;
    if (_keyboardItem) {
        // Undone in reverse order: the pulse stops and its base scale returns before unselected()
        // restores the item's own scale.
        _keyboardItem->stopActionByTag(PULSE_TAG);
        _keyboardItem->setScale(_pulseBaseScale);
        _keyboardItem->unselected();
    }
    _keyboardItem = item;
    if (!item) return;
    item->selected();
    // Read after selected(), which may enlarge the item: a text button of scale 1 pulses between
    // 1.2 and 1.296.
    _pulseBaseScale = item->getScale();
    auto* grow = ScaleTo::create(PULSE_HALF_PERIOD, _pulseBaseScale * PULSE_SCALE);
    auto* shrink = ScaleTo::create(PULSE_HALF_PERIOD, _pulseBaseScale);
    Action* pulse = RepeatForever::create(Sequence::create({grow, shrink}));
    pulse->setTag(PULSE_TAG);
    item->runAction(pulse);
}

void Menu::onKeyPressed(KeyCode key) {
    switch (key) {
        case KeyCode::KEY_UP_ARROW:
        case KeyCode::KEY_W:
        case KeyCode::KEY_LEFT_ARROW:
            selectPrevious();
            break;
        case KeyCode::KEY_DOWN_ARROW:
        case KeyCode::KEY_S:
        case KeyCode::KEY_RIGHT_ARROW:
            selectNext();
            break;
        case KeyCode::KEY_ENTER:
        case KeyCode::KEY_RETURN:
        case KeyCode::KEY_SPACE:
            activateSelected();
            break;
        default:
            break;
    }
}

void Menu::addKeyListener() {
    // Both onEnter() and setKeyboardEnabled() come here; a second listener would handle each key
    // twice.
    if (_keyListener) return;
    _keyListener = EventListenerKeyboard::create();
    _keyListener->onKeyPressed = [this](KeyCode key) { onKeyPressed(key); };
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(_keyListener, this);
}

void Menu::removeKeyListener() {
    if (_keyListener) EventDispatcher::getInstance().removeEventListener(_keyListener);
    _keyListener = nullptr;
}

}  // namespace engine
