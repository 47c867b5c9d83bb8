#pragma once

#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}  // namespace engine

// The look every popup shares: a framed panel in the middle of the screen holding, from the top,
// its rows (the title, the level's name, stars, a message) and then its buttons, text buttons
// on plates of one width and image buttons side by side. Once everything is added, layout()
// sizes the panel around the rows and shrinks the whole to fit the screen's safe area.
class PopupPanel : public engine::Node {
public:
    static PopupPanel* create();

    // The menu of the panel's buttons, created on the first call.
    engine::Menu* getMenu();
    // A text row: "title" text is large, any other a line of smaller, wrapping text.
    engine::Label* addTitle(const std::string& text);
    engine::Label* addText(const std::string& text);
    // Any node as a row, centred; it keeps its own size.
    void addRow(engine::Node* node);
    // A text button on a plate, its own row; null when the font is missing.
    engine::MenuItemLabel* addButton(const std::string& text, const engine::MenuItem::Callback& callback);
    // Image buttons side by side on one row; null items are skipped.
    void addButtonRow(const std::vector<engine::MenuItemSprite*>& items);
    // Sizes the frame, places the rows and fits the panel on the screen.
    void layout();
    // Centres and shrinks the laid-out panel for the screen as it is now (after a resize).
    void fitToScreen();

private:
    PopupPanel() = default;
    struct Row {
        engine::Node* node = nullptr;            // a label or other node, or null
        std::vector<engine::MenuItem*> buttons;  // or a row of buttons
        bool plate = false;                      // a text button on a plate
    };
    float rowWidth(const Row& row) const;
    float rowHeight(const Row& row) const;
    void placeRow(const Row& row, float centreX, float top);
    void dressPlates(float width);

    engine::Menu* _menu = nullptr;
    std::vector<Row> _rows;
};
