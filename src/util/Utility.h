#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Menu.h"

namespace engine {
class Label;
class MenuItemLabel;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

// Value, random and geometry helpers, and the builders that give every label and button of the
// game one look (one source file per concept: UtilityValues, UtilityRandom, UtilityGeometry,
// UtilityBuilders). The builders return new nodes under the engine's reference counting, not added
// to any parent; they return null when the engine cannot create the node (a missing font or
// sprite frame, already logged by the engine).
class Utility {
public:
    using Callback = engine::MenuItem::Callback;

    static std::string numberToString(int n);
    // "RRGGBBAA": up to four fields of at most two hex digits; missing fields give 0, so six
    // digits give alpha 0 and "" gives (0, 0, 0, 0).
    static engine::Color4B colorConverter(const std::string& color);
    static engine::Color4F colorConverterFloat(const std::string& color);

    // A pseudo-random int from low to high inclusive (bounds given the wrong way round are
    // swapped). One generator for the whole process with fixed seeds: the sequence depends only
    // on the order of the calls.
    static int randomValueBetween(int low, int high);

    // The overlap of a and b; width or height is zero or negative when they do not overlap.
    static engine::Rect calculateIntersection(const engine::Rect& a, const engine::Rect& b);
    // x clamped to 0..3 tile units, y to -5..5 tile units.
    static engine::Vec2 clampMovment(const engine::Vec2& velocity);
    // The node's bounding box with origin x scaled by 1.2 and width by 0.8, for collision tests.
    static engine::Rect getBoundingBox(const engine::Node* node);

    // Sets the item's position when there is an item; returns it.
    template <typename Item>
    static Item* addButton(Item* item, const engine::Vec2& position) {
        if (item) item->setPosition(position);
        return item;
    }
    // TrueType labels anchored at their bottom-left corner.
    static engine::Label* addLabel(const std::string& text, const std::string& font, float size,
                                   const std::string& color,
                                   const engine::Vec2& position = engine::Vec2::ZERO);
    static engine::Label* addLabel(const std::string& text, const std::string& font, float size,
                                   const engine::Color4B& color,
                                   const engine::Vec2& position = engine::Vec2::ZERO);
    // Shows the text on one line when it fits in `widest`, else wrapped at that width, so that
    // whatever backs the label is no wider than its text.
    static void setTextWithin(engine::Label* label, const std::string& text, float widest);
    // A text button in the button font at 0.75 tile units.
    static engine::MenuItemLabel* addLabelButton(const std::string& text, const engine::Vec2& position,
                                                 const Callback& callback);
    // A text button in the configured text colour.
    static engine::MenuItemLabel* addLabelButton(const std::string& text, const std::string& font, float size,
                                                 const engine::Vec2& position, const Callback& callback);
    // A button of two sprites of the same frame (normal and selected).
    static engine::MenuItemSprite* addSpriteButton(const std::string& frame, const engine::Vec2& position,
                                                   const Callback& callback);
    // The audio switches near the right edge, showing `on` or off; the effects switch stands above
    // the music switch.
    static engine::MenuItemSprite* addMusicButton(bool on, const Callback& callback);
    static engine::MenuItemSprite* addFxButton(bool on, const Callback& callback);
    // One of the four crash-cloud images, chosen by the shared random generator; invisible.
    static engine::Sprite* createCrashCloud();
    // The same in two halves: the image's number (1 to 4) drawn from the shared random
    // generator, and a cloud of that image.
    static int pickCrashCloud();
    static engine::Sprite* createCrashCloud(int image);

private:
    // One step of the shared generator: its raw 32-bit output.
    static uint32_t nextRandom();
};
