/*
 * A menu item that shows one node, such as a text, and takes its size from it. Selecting scales
 * the whole item up, and disabling swaps its colour; both remember the former value and put it
 * back afterwards.
 */
#include "base/Autoreleased.h"
#include "engine/scene/Menu.h"

namespace engine {

namespace {

// How much a selected text button grows.
constexpr float SELECTED_SCALE = 1.2f;

}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    auto* item = new MenuItemLabel();
    return autoreleased(item, item->initWithLabel(label, std::move(callback)));
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!label || !initWithCallback(std::move(callback))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (!label) return;
    if (label != _label) {
        if (_label) removeChild(_label, true);
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(Vec2::ZERO);
        addChild(label);
        _label = label;
    }
    // Runs for the same label too, so passing it again after its text changed refreshes the item's
    // size.
    setContentSize(label->getContentSize());
}

void MenuItemLabel::selected() {
    // A repeated call must not take the enlarged scale for the original: 1.2 would grow to 1.44
    // and stay at 1.2 afterwards.
    if (!_selected) {
        _originalScale = getScale();
        setScale(_originalScale * SELECTED_SCALE);
    }
    MenuItem::selected();
}

void MenuItemLabel::unselected() {
    if (_selected) setScale(_originalScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Without this, disabling twice would save the disabled colour as the backup.
    if (enabled == _enabled) return;
    if (enabled) {
        setColor(_colorBackup);
    } else {
        _colorBackup = getColor();
        setColor(_disabledColor);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
