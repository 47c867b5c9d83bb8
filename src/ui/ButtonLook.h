#pragma once

#include <string>

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

// The look of buttons chosen with the keyboard. An image button's selected image is the same
// frame as its normal one, so it is tinted and enlarged to make the choice visible; a text button
// grows by itself.

// Tints and enlarges the item's selected image; nothing for a null item.
void tintSelectedImage(engine::MenuItemSprite* item);
// Gives the item new normal and selected images from sprite frames (a missing frame keeps the
// current image) and tints the selected one.
void setButtonImages(engine::MenuItemSprite* item, const std::string& normalFrame,
                     const std::string& selectedFrame);
// The top edge of the item in its parent when it is chosen (its selected image grown); the
// plain top edge for an item that has no selected image.
float chosenTop(const engine::MenuItemSprite* item);
// Lets the menu be walked with the keys and shows its first button selected.
void enableKeyboardSelection(engine::Menu* menu);
