/*
 * Builds one star sprite, choosing between the configured star frame coloured gold, a separate
 * outline frame, and the configured frame in a dark tint when the outline is missing.
 */
#include "util/StarLook.h"

#include "config/Constants.h"
#include "engine/scene/Sprite.h"

namespace {

const char* const emptyStarFrame = "star_empty.png";
constexpr engine::Color3B gold{255, 205, 40};
// Content without the outline art still tells the two apart.
constexpr engine::Color3B unearnedTint{70, 70, 90};

}  // namespace

engine::Sprite* createStar(bool earned) {
    const std::string& starFrame = Constants::getInstance().starSprite;
    if (earned) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(starFrame);
        if (star != nullptr) star->setColor(gold);
        return star;
    }
    // The outline keeps its own colours; a null here only leads on to the tinted star.
    if (engine::Sprite* outline = engine::Sprite::createWithSpriteFrameName(emptyStarFrame)) return outline;
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(starFrame);
    if (star != nullptr) star->setColor(unearnedTint);
    return star;
}
