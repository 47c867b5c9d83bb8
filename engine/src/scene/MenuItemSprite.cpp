/*
 * A menu item that keeps up to three images as children and shows one of them at a time. Every
 * change of image or state ends in updateImagesVisibility(), which picks the image from the
 * enabled and selected flags. The slots are bare pointers; being a child is what keeps an image
 * alive.
 */
#include "base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = new MenuItemSprite();
    return autoreleased(item, item->initWithImages(normal, selected, disabled, std::move(callback)));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal || !initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    // The normal image is the fallback look and cannot be taken away, while null empties either of
    // the other slots.
    if (!image) return;
    replaceImage(_normal, image);
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(_selectedImage, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(_disabledImage, image); }

// An image may fill several slots (the same sprite as normal and selected look): it is added once
// and removed only when no slot uses it any more.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (image && image->getParent() && image->getParent() != this) {
        log("menu", "an item image already belongs to another node; not used");
        return;
    }
    Node* old = slot;
    slot = image;
    // Tested after the slot has its new value, so a match means another slot. If A is both normal
    // and selected look and B becomes the normal one, A stays a child for the selected slot.
    const bool oldStillUsed = old == _normal || old == _selectedImage || old == _disabledImage;
    if (old && !oldStillUsed) removeChild(old, true);
    if (image && image->getParent() != this) {
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normal;
    // Disabled wins over selected; a state without an image of its own falls through to the next
    // choice.
    if (!_enabled && _disabledImage) {
        shown = _disabledImage;
    } else if (_selected && _selectedImage) {
        shown = _selectedImage;
    }
    for (Node* image : {_normal, _selectedImage, _disabledImage}) {
        // Compares pointers, not slots, so an image shared by two slots stays visible when either
        // is chosen.
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    // The base call sets the flag that updateImagesVisibility() reads, so it comes first.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

}  // namespace engine
