#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Endless horizontal scrolling. Each group is two copies of one image side by side that move
// by velocity.x * 32 * ratio.x * direction.x * dt per advance and wrap without a gap: the pair
// always covers the image's width to the right of the start position. The sprites are anchored
// at their bottom-left corner; the start position is the first copy's place before scrolling.
class ParallaxScroller : public Node {
public:
    static ParallaxScroller* create();

    // Takes two sprites showing the same image; they become children at z. A missing sprite
    // (a frame that could not be found) is logged and the group is not added.
    void addInfiniteScrollGroup(Sprite* first, Sprite* second, int z, const Vec2& ratio,
                                const Vec2& startPosition, const Vec2& direction);
    void advance(const Vec2& velocity, float dt);

    struct Group {
        Sprite* first = nullptr;  // children; not owning
        Sprite* second = nullptr;
        Vec2 ratio;
        Vec2 direction;
        Vec2 start;
        float offset = 0;  // total distance moved, in points
        float phase = 0;   // offset wrapped into (-width, 0], kept small so it stays precise
    };
    const std::vector<Group>& getGroups() const { return _groups; }

    // Points moved per unit of velocity and second at ratio 1.
    static constexpr float POINTS_PER_UNIT = 32;

private:
    static float imageWidth(const Group& group);
    static void move(Group& group, float distance);
    static void place(const Group& group);
    std::vector<Group> _groups;
};

}  // namespace engine
