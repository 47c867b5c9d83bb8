#include "ui/ButtonLook.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace {

// Warm enough to stand out on both the light menu sky and the dark popup veil.
const engine::Color3B selectedTint{255, 215, 110};
// A selected image also stands a little larger, grown about its centre.
constexpr float selectedScale = 1.15f;

}  // namespace

void tintSelectedImage(engine::MenuItemSprite* item) {
    if (item == nullptr) return;
    engine::Node* image = item->getSelectedImage();
    if (image == nullptr) return;
    const engine::Size size = image->getContentSize();
    image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    image->setPosition(size.width / 2, size.height / 2);
    image->setScale(selectedScale);
    image->setColor(selectedTint);
}

float chosenTop(const engine::MenuItemSprite* item) {
    const float top = item->getBoundingBox().getMaxY();
    const engine::Node* image = item->getSelectedImage();
    if (image == nullptr) return top;
    return top + 0.5f * (image->getScale() - 1) * item->getBoundingBox().size.height;
}

void setButtonImages(engine::MenuItemSprite* item, const std::string& normalFrame,
                     const std::string& selectedFrame) {
    if (item == nullptr) return;
    item->setNormalImage(engine::Sprite::createWithSpriteFrameName(normalFrame));
    item->setSelectedImage(engine::Sprite::createWithSpriteFrameName(selectedFrame));
    tintSelectedImage(item);
}

void enableKeyboardSelection(engine::Menu* menu) {
    if (menu == nullptr) return;
    menu->setKeyboardEnabled(true);
    if (menu->getKeyboardSelection() == nullptr) menu->selectNext();
}
