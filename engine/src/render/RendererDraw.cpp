/*
 * Walks the node tree and turns each node's draws into SDL calls. visit() carries the
 * node-to-world transform down, and every draw multiplies it with designToPixels to reach screen
 * pixels. Upright rectangles go out as copies or fills, others as triangles. The clip stack
 * narrows what shows, and the walk, the culling of children and the draws all consult it.
 */
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/scene/Node.h"
#include "render/Quad.h"
#include "render/RendererImpl.h"
#include "render/UprightCopy.h"

namespace engine {

namespace {

void renderQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad) {
    SDL_RenderGeometry(renderer, texture, quad.vertices.data(), 4, Quad::INDICES, 6);
}

// Rectangles that do not meet give an empty result, which clippedAway() recognises, so clips
// nested in an empty one stay empty.
SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &both);
    return both;
}

}  // namespace

void Renderer::drawTexture(Texture* texture, const Rect& src, const Rect& dst, const AffineTransform& toWorld,
                           const Color4B& tint, bool flipX, bool flipY, bool rotated) {
    if (!texture || tint.a == 0 || _impl->clippedAway()) return;
    TextureUploads::Upload& upload = _impl->uploads->find(*texture);
    const Size textureSize(static_cast<float>(texture->getPixelsWide()),
                           static_cast<float>(texture->getPixelsHigh()));
    const TextureSource source{src, textureSize, flipX, flipY, rotated};
    const AffineTransform toPixels = _impl->designToPixels * toWorld;
    if (!keepsRectanglesUpright(toPixels)) {
        SDL_Texture* sdlTexture = _impl->directCopy(upload);
        if (!sdlTexture) return;
        // copyUpright() may have left this texture on SDL_BLENDMODE_NONE, so the mode is set again
        // here.
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        renderQuad(_impl->sdl, sdlTexture, makeTexturedQuad(dst, toPixels, tint, source));
        return;
    }
    const UprightCopy copy = planUpright(source, dst, toPixels);
    // Checked before any SDL copy is made, so a newly found image off screen costs no upload.
    if (!_impl->shows(copy.footprint)) return;
    // Drawing from a prepared copy skips directCopy(), so lastDirectFrame stays behind and
    // releaseIdle() can let a large original go.
    if (_impl->prepared && copy.transforms() && _impl->prepared->draw(*_impl->uploads, upload, copy, tint)) return;
    SDL_Texture* sdlTexture = _impl->directCopy(upload);
    if (!sdlTexture) return;
    // Read only after directCopy(), because the upload is what finds out whether the image is
    // opaque.
    const bool blend = !upload.opaque || tint.a != 255;
    copyUpright(_impl->sdl, sdlTexture, copy, tint, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void Renderer::drawSolidRect(const Rect& rect, const AffineTransform& toWorld, const Color4B& color) {
    if (color.a == 0 || _impl->clippedAway()) return;
    const AffineTransform toPixels = _impl->designToPixels * toWorld;
    if (keepsRectanglesUpright(toPixels))
        fillUpright(_impl->sdl, rect, toPixels, color);
    else
        renderQuad(_impl->sdl, nullptr, makeSolidQuad(rect, toPixels, color));
}

void Renderer::pushClip(const Rect& worldRect) {
    const Rect pixels = _impl->designToPixels.apply(worldRect);
    // Rounded outwards to keep partly covered pixels: edges at 10.3 and 20.2 become 10 and 21, a
    // width of 11.
    const int x0 = static_cast<int>(std::floor(pixels.getMinX()));
    const int y0 = static_cast<int>(std::floor(pixels.getMinY()));
    const int x1 = static_cast<int>(std::ceil(pixels.getMaxX()));
    const int y1 = static_cast<int>(std::ceil(pixels.getMaxY()));
    SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    // Nested clips only ever narrow what the outer one lets through.
    if (!_impl->clips.empty()) clip = intersection(clip, _impl->clips.back());
    // Pushed even when empty, so that each popClip() removes the clip of its own pushClip().
    _impl->clips.push_back(clip);
    _impl->applyTopClip();
}

void Renderer::popClip() {
    if (_impl->clips.empty()) return;
    _impl->clips.pop_back();
    _impl->applyTopClip();
}

void Renderer::visit(Node* root) {
    if (root) visitNode(root, AffineTransform::identity());
}

void Renderer::visitNode(Node* node, const AffineTransform& parentToWorld) {
    if (!node->isVisible()) return;
    const AffineTransform toWorld = parentToWorld * node->getNodeToParentTransform();
    Rect clip;
    const bool clipped = node->getClipRect(clip);
    if (clipped) pushClip(clip);
    if (!visitShownChildren(node, toWorld)) {
        // Indexing (not iterators) keeps the walk safe if a draw adds children.
        const std::vector<Node*>& children = node->getChildren();
        size_t i = 0;
        // Children with a negative order go beneath the node. The loop stops at the first other
        // one and the second loop resumes there: with orders -2, -1, 0, 3, two are drawn before
        // the node and two after.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitNode(children[i], toWorld);
        node->draw(*this, toWorld);
        for (; i < children.size(); ++i) visitNode(children[i], toWorld);
    }
    if (clipped) popClip();
}

bool Renderer::visitShownChildren(Node* node, const AffineTransform& toWorld) {
    if (node->getChildren().empty() || _impl->clippedAway()) return false;
    const AffineTransform toPixels = _impl->designToPixels * toWorld;
    // A map with determinant 0, such as a scale of 0, has no inverse to bring the screen back into
    // node space.
    if (toPixels.a * toPixels.d - toPixels.b * toPixels.c == 0) return false;
    const SDL_Rect& pixels = _impl->clips.empty() ? _impl->output : _impl->clips.back();
    const Rect view =
        toPixels.inverse().apply(Rect(static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                                      static_cast<float>(pixels.w), static_cast<float>(pixels.h)));
    // The node's own picture goes under its children, as in the usual walk.
    bool drawn = false;
    // The node is drawn just before the first child reported, and the flag keeps it to once.
    const bool culled = node->visitChildrenShowingIn(view, [&](Node* child) {
        if (!drawn) node->draw(*this, toWorld);
        drawn = true;
        visitNode(child, toWorld);
    });
    // With no child in view the node still draws itself here, as returning true makes visitNode()
    // skip its own walk.
    if (culled && !drawn) node->draw(*this, toWorld);
    return culled;
}

}  // namespace engine
