/*
 * Stacks titles, texts and buttons into a framed panel and fits it to the screen. The add methods
 * only create nodes and record rows in order; layout then measures the rows, gives text buttons a
 * common plate width, sizes the frame and places the rows from the top down. Call layout once,
 * after the last row, since it adds a new frame and new plates each time. fitToScreen can be
 * repeated, as it only scales and moves the finished panel.
 */
#include "popups/PopupPanel.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/scene/Label.h"
#include "util/NineSlice.h"
#include "util/ScreenFrame.h"
#include "util/Utility.h"

namespace {

const char* const panelFrame = "panel.png";
const char* const plateFrame = "button_plate.png";

// Sizes in tile units, so the panel looks the same with every image set; text never drops below
// what can be read on the small screens.
float unit() { return static_cast<float>(Constants::getOffset()); }
// The floor matters for small tiles: at a unit of 20, 0.55 * 20 is 11 and is raised to 14, while a
// unit of 100 gives 55.
float titleSize() { return std::max(14.0f, 0.55f * unit()); }
float textSize() { return std::max(12.0f, 0.3f * unit()); }
float buttonSize() { return std::max(14.0f, 0.45f * unit()); }
float padding() { return 0.45f * unit(); }
float rowGap() { return 0.18f * unit(); }
float textWidth() { return 7 * unit(); }
float plateWidthPadding() { return 0.5f * unit(); }
float plateHeightPadding() { return 0.18f * unit(); }
float imageGap() { return 0.3f * unit(); }
float minimumWidth() { return 6 * unit(); }

engine::Label* makeLabel(const std::string& text, const std::string& font, float size) {
    return Utility::addLabel(text, font, size, GameConfig::getInstance().getTextColor());
}

}  // namespace

PopupPanel* PopupPanel::create() {
    auto* panel = new PopupPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

engine::Menu* PopupPanel::getMenu() {
    if (_menu == nullptr) {
        _menu = engine::Menu::create();
        // At the panel's origin, item positions inside the menu are panel coordinates, which
        // placeRow relies on.
        _menu->setPosition(engine::Vec2::ZERO);
        addChild(_menu, 2);
    }
    return _menu;
}

engine::Label* PopupPanel::addTitle(const std::string& text) {
    engine::Label* label = makeLabel(text, Constants::getInstance().font1, titleSize());
    if (label != nullptr) addRow(label);
    return label;
}

engine::Label* PopupPanel::addText(const std::string& text) {
    if (text.empty()) return nullptr;
    engine::Label* label = makeLabel(text, Constants::getInstance().subtitleFont, textSize());
    if (label == nullptr) return nullptr;
    label->setAlignment(engine::TextHAlignment::CENTER);
    // Only a text over the limit gets a fixed width, so a short one keeps its own and does not
    // widen the panel.
    if (label->getContentSize().width > textWidth()) label->setDimensions(textWidth(), 0);
    addRow(label);
    return label;
}

// The node becomes a child at once but gets its place only in layout.
void PopupPanel::addRow(engine::Node* node) {
    if (node == nullptr) return;
    Row row;
    row.node = node;
    _rows.push_back(row);
    addChild(node, 1);
}

// Returns null without adding a row when the label or the item cannot be made, so callers must
// accept null.
engine::MenuItemLabel* PopupPanel::addButton(const std::string& text,
                                             const engine::MenuItem::Callback& callback) {
    engine::Label* label = makeLabel(text, Constants::getInstance().buttonFont, buttonSize());
    if (label == nullptr) return nullptr;
    // The face holds the plate (added by layout, once the widest text is known) behind the text.
    engine::Node* face = engine::Node::create();
    face->setContentSize(label->getContentSize());
    // Lets a tint or fade applied to the face reach both the text and the plate.
    face->setCascadeColorEnabled(true);
    face->setCascadeOpacityEnabled(true);
    face->addChild(label, 1);
    engine::MenuItemLabel* item = engine::MenuItemLabel::create(face, callback);
    if (item == nullptr) return nullptr;
    getMenu()->addChild(item);
    Row row;
    row.buttons.push_back(item);
    row.plate = true;
    _rows.push_back(row);
    return item;
}

void PopupPanel::addButtonRow(const std::vector<engine::MenuItemSprite*>& items) {
    Row row;
    for (engine::MenuItemSprite* item : items) {
        if (item == nullptr) continue;
        getMenu()->addChild(item);
        row.buttons.push_back(item);
    }
    // A row without items is dropped, because rowWidth subtracts one from the unsigned item count
    // and layout would still spend a gap on it.
    if (!row.buttons.empty()) _rows.push_back(row);
}

// A node counts at its scaled size. For buttons the gaps lie only between items: two of 40 with a
// gap of 30 make 110.
float PopupPanel::rowWidth(const Row& row) const {
    if (row.node != nullptr) return row.node->getContentSize().width * row.node->getScaleX();
    float width = 0;
    for (const engine::MenuItem* item : row.buttons) width += item->getContentSize().width;
    return width + imageGap() * static_cast<float>(row.buttons.size() - 1);
}

float PopupPanel::rowHeight(const Row& row) const {
    if (row.node != nullptr) return row.node->getContentSize().height * row.node->getScaleY();
    float height = 0;
    for (const engine::MenuItem* item : row.buttons) height = std::max(height, item->getContentSize().height);
    return height;
}

// Gives each text button the same width, whatever its text. The face grows to the plate's size,
// the label moves to its middle and the plate goes behind it; if no plate can be made, the button
// keeps the new size and shows just its text.
void PopupPanel::dressPlates(float width) {
    for (const Row& row : _rows) {
        if (!row.plate) continue;
        // Rows marked with a plate come only from addButton, which stores exactly one
        // MenuItemLabel, so the cast holds. The label is the face's first child because the plate
        // has not been added yet.
        auto* item = static_cast<engine::MenuItemLabel*>(row.buttons.front());
        engine::Node* face = item->getLabel();
        engine::Node* label = face->getChildren().front();
        const engine::Size size(width, label->getContentSize().height + 2 * plateHeightPadding());
        face->setContentSize(size);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(size.width / 2, size.height / 2);
        if (engine::Node* plate = createNineSlice(plateFrame, size)) {
            plate->setPosition(size.width / 2, size.height / 2);
            face->addChild(plate, 0);
        }
        item->setLabel(face);  // the item takes the face's new size
    }
}

// Takes the row's upper edge, not its centre. Two items of 40 with a gap of 30, centred on 300,
// start at 300 - 55 = 245 and get their centres at 265 and 335.
void PopupPanel::placeRow(const Row& row, float centreX, float top) {
    const float height = rowHeight(row);
    if (row.node != nullptr) {
        row.node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        row.node->setPosition(centreX, top - height / 2);
        return;
    }
    // Menu items are anchored at their centre.
    float x = centreX - rowWidth(row) / 2;
    for (engine::MenuItem* item : row.buttons) {
        const float width = item->getContentSize().width;
        item->setPosition(x + width / 2, top - height / 2);
        x += width + imageGap();
    }
}

void PopupPanel::layout() {
    float plateWidth = 0;
    for (const Row& row : _rows)
        if (row.plate) plateWidth = std::max(plateWidth, rowWidth(row) + 2 * plateWidthPadding());
    // The widest text has to be known before this call, and the row sizes must be read after it,
    // since dressing the plates changes the size of the buttons.
    dressPlates(plateWidth);
    float inner = 0;
    float height = 0;
    for (const Row& row : _rows) {
        inner = std::max(inner, rowWidth(row));
        height += rowHeight(row);
    }
    // Gaps lie between rows only. The test for an empty list keeps the unsigned subtraction from
    // wrapping round.
    if (!_rows.empty()) height += rowGap() * static_cast<float>(_rows.size() - 1);
    const engine::Size size(std::max(minimumWidth(), inner + 2 * padding()), height + 2 * padding());
    setContentSize(size);
    if (engine::Node* frame = createNineSlice(panelFrame, size)) {
        frame->setPosition(size.width / 2, size.height / 2);
        addChild(frame, 0);
    }
    // The y axis points up, so rows go down from the top edge. With padding 45, gap 18 and row
    // heights 55, 81 and 81, the panel is 343 high and the tops are 298, 225 and 126; the last row
    // ends at 45, the lower padding.
    float top = size.height - padding();
    for (const Row& row : _rows) {
        placeRow(row, size.width / 2, top);
        top -= rowHeight(row) + rowGap();
    }
    // fitToScreen positions the panel by its middle, so the anchor has to be the centre.
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    fitToScreen();
}

void PopupPanel::fitToScreen() {
    // In the middle of the safe area, shrunk when the screen is too small for it.
    const ScreenFrame screen = ScreenFrame::current();
    // The scale is worked out from the unscaled content size, so repeated calls do not shrink the
    // panel further.
    setScale(ScreenFrame::fitScale(getContentSize(), screen.safe.size));
    setPosition(screen.safe.getMidX(), screen.safe.getMidY());
}
