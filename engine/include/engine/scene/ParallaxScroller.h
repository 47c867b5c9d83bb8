#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Endless horizontal scrolling. Each group is two copies of one image side by side that move
// by velocity * 32 * ratio * dt per advance and wrap without a gap.
class ParallaxScroller : public Node {
public:
    static ParallaxScroller* create();

    // Takes two sprites showing the same image; they become children at z.
    void addInfiniteScrollGroup(Sprite* first, Sprite* second, int z, const Vec2& ratio,
                                const Vec2& startPosition, const Vec2& direction);
    void advance(const Vec2& velocity, float dt);

    struct Group {
        Sprite* first = nullptr;  // children; not owning
        Sprite* second = nullptr;
        Vec2 ratio;
        Vec2 direction;
        float offset = 0;  // total distance moved, in points
    };
    const std::vector<Group>& getGroups() const { return _groups; }

private:
    std::vector<Group> _groups;
};

}  // namespace engine
