/*
 * Keeps coloured rectangles in a list, because the shape calls receive no renderer and only draw()
 * is handed one, together with the node-to-world transform.
 */
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Solid shapes in the node's own space.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);  // outline
    void clear();

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

    struct Shape {
        Rect rect;
        Color4F color;
        bool filled = true;
    };
    // Refers to the live list, not a copy, so changing the shapes can invalidate references to its
    // elements.
    const std::vector<Shape>& getShapes() const { return _shapes; }

private:
    std::vector<Shape> _shapes;
};

}  // namespace engine
