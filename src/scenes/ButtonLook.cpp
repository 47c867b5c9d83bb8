/*
 * Gives menu buttons a shared tint for their selected image and turns on a menu's keyboard
 * control.
 */
#include "scenes/ButtonLook.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace {

// Warm enough to stand out on both the light menu sky and the dark popup veil.
const engine::Color3B selectedTint{255, 200, 60};

}  // namespace

void tintSelectedImage(engine::MenuItemSprite* item) {
    if (item == nullptr) return;
    if (engine::Node* image = item->getSelectedImage()) image->setColor(selectedTint);
}

void setButtonImages(engine::MenuItemSprite* item, const std::string& normalFrame,
                     const std::string& selectedFrame) {
    if (item == nullptr) return;
    item->setNormalImage(engine::Sprite::createWithSpriteFrameName(normalFrame));
    item->setSelectedImage(engine::Sprite::createWithSpriteFrameName(selectedFrame));
    // The tint sits on the image node itself, so a replaced selected image needs it again.
    tintSelectedImage(item);
}

void enableKeyboardSelection(engine::Menu* menu) {
    if (menu == nullptr) return;
    menu->setKeyboardEnabled(true);
    // A menu that already has a choice keeps it when this is called again.
    if (menu->getKeyboardSelection() == nullptr) menu->selectNext();
}
