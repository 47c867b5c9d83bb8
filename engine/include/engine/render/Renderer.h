#pragma once

#include <memory>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Node;
class Texture;

// Draws the scene graph through SDL's renderer, into a window or an offscreen surface. Node
// coordinates are design points with y up; the renderer maps them to pixels with the
// director's scale and flips y.
class Renderer {
public:
    // Headless: an offscreen software surface of the given size. Null (and one log line) when
    // SDL refuses it. Needs no window and no SDL_Init.
    static std::unique_ptr<Renderer> createOffscreen(int width, int height);
    // Draws into an SDL window (an SDL_Window*, which must outlive the renderer): accelerated
    // with vsync when a GPU draws, else in software (SDL_RENDER_DRIVER overrides). Null (and
    // one log line) when neither works.
    static std::unique_ptr<Renderer> createForWindow(void* sdlWindow);
    // To be called first in main: a window asks a copy of the program what OpenGL draws with,
    // and in that copy this answers and ends the process. Elsewhere it does nothing.
    static void answerOpenGlProbeIfAsked();
    ~Renderer();

    // Clears, forgets the clip stack and takes the director's current point-to-pixel map.
    void beginFrame(const Color4B& clear = Color4B(0, 0, 0, 255));
    // Visits the tree: negative-z children, the node, the other children; invisible subtrees
    // are skipped. Also refreshes every visited node's event priority.
    void visit(Node* root);
    void endFrame();  // presents (window) or keeps the pixels (offscreen)

    // Primitives for nodes' draw(): quads in node space mapped by toWorld.
    // src is in texture pixels (top-left origin) with the image's upright size; dst is the
    // node-space rectangle (y up). A rotated source is stored turned 90 degrees clockwise and
    // occupies src.size.height x src.size.width in the texture, starting at src.origin.
    // Tint and opacity multiply the texels (straight alpha).
    void drawTexture(Texture* texture, const Rect& src, const Rect& dst, const AffineTransform& toWorld,
                     const Color4B& tint, bool flipX = false, bool flipY = false, bool rotated = false);
    void drawSolidRect(const Rect& rect, const AffineTransform& toWorld, const Color4B& color);
    // Clips what follows to a design-space rectangle, narrowed by the clips already pushed.
    void pushClip(const Rect& worldRect);
    void popClip();

    // Offscreen pixels / window read-back. For a window, read before endFrame() (after
    // presenting, the back buffer's contents are undefined).
    bool saveScreenshot(const std::string& pngFile);
    Color4B readPixel(int x, int y);  // pixel coordinates, top-left origin; (0,0,0,0) outside
    int getWidth() const;
    int getHeight() const;
    // A fresh offscreen surface of that size (textures are copied to it again); a window's
    // renderer follows its window by itself.
    void resize(int width, int height);

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    void visitNode(Node* node, const AffineTransform& parentToWorld);
    // The children of a node that picks those that can show; false when it visits them all.
    bool visitShownChildren(Node* node, const AffineTransform& toWorld);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
