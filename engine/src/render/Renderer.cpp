/*
 * Sets up renderers for a window or an offscreen surface, opens and closes frames, and reads
 * pixels back. Both ways of creating one end in adoptRenderer(), which builds the caches tied to
 * that SDL renderer, and destroyRenderer() takes them down before it. beginFrame() has to run
 * before a frame's draws, because they read the map, output rectangle and clip stack it resets.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "render/OpenGlProbe.h"
#include "render/RendererImpl.h"
#include "render/WindowRenderer.h"

namespace engine {

namespace {

// The director's pixel-to-point map is affine; its inverse takes design points to pixels.
AffineTransform designToPixelsFromDirector() {
    // The images of pixel (0, 0) and of one step along each axis give the whole map. If pixel (0,
    // 0) were point (0, 320) and a pixel half a point wide, the axes would be (0.5, 0) and (0,
    // -0.5).
    const Director& director = Director::getInstance();
    const Vec2 origin = director.convertToGL(Vec2(0, 0));
    const Vec2 xAxis = director.convertToGL(Vec2(1, 0)) - origin;
    const Vec2 yAxis = director.convertToGL(Vec2(0, 1)) - origin;
    const AffineTransform pixelsToDesign{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    return pixelsToDesign.inverse();
}

}  // namespace

Renderer::Impl::~Impl() {
    destroyRenderer();
    SDL_FreeSurface(surface);
}

bool Renderer::Impl::createOffscreen(int width, int height) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        SDL_FreeSurface(target);
        return false;  // the old surface stays usable
    }
    // Both new objects exist by now. The old renderer draws into the old surface, so it goes
    // first; its uploads go with it, and textures are uploaded again when next drawn.
    destroyRenderer();
    SDL_FreeSurface(surface);
    surface = target;
    adoptRenderer(renderer);
    return true;
}

void Renderer::Impl::destroyRenderer() {
    // Textures must give back their copies before SDL frees them with the renderer.
    prepared.reset();
    uploads.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    sdl = nullptr;
}

void Renderer::Impl::adoptRenderer(SDL_Renderer* renderer) {
    sdl = renderer;
    uploads = std::make_unique<TextureUploads>(renderer);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        prepared = std::make_unique<PreparedImages>(renderer, uploads->getPixelFormat());
    // Untextured fills use this mode, so a colour with alpha below 255 mixes with what lies
    // beneath.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

void Renderer::Impl::applyTopClip() {
    // Null turns SDL's clipping off. For an empty top clip that lets nothing through, since the
    // draw methods return early on clippedAway().
    SDL_RenderSetClipRect(sdl, clips.empty() || clippedAway() ? nullptr : &clips.back());
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Defaulted here, where Impl is a complete type, as unique_ptr needs in order to delete it.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    auto impl = std::make_unique<Impl>();
    if (width <= 0 || height <= 0 || !impl->createOffscreen(width, height)) {
        log("renderer", "cannot create an offscreen surface of " + std::to_string(width) + "x" +
                            std::to_string(height) + ": " + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::createForWindow(void* sdlWindow) {
    auto impl = std::make_unique<Impl>();
    impl->window = static_cast<SDL_Window*>(sdlWindow);
    SDL_Renderer* renderer = createWindowRenderer(impl->window);
    if (!renderer) {
        log("renderer", std::string("cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    impl->adoptRenderer(renderer);
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

// The engine:: prefix picks the free function; without it the name would find this method and call
// itself.
void Renderer::answerOpenGlProbeIfAsked() { engine::answerOpenGlProbeIfAsked(); }

void Renderer::beginFrame(const Color4B& clear) {
    ++_impl->frame;
    // nextFrame() needs the forgotten serials before they are cleared below. Idle images are
    // looked for every 60th frame: a large one last copied directly in frame 10 stays at frame 120
    // (110 frames ago) and can go at 180 (170 frames ago).
    if (_impl->prepared) {
        _impl->prepared->nextFrame(_impl->uploads->getForgotten());
        // Two seconds of drawing only from prepared copies, and the big original can go.
        if (_impl->frame % 60 == 0) _impl->uploads->releaseIdle(_impl->frame, 120);
    }
    // Cleared without prepared copies too, or the list would stay full of serials nobody reads.
    _impl->uploads->clearForgotten();
    _impl->designToPixels = designToPixelsFromDirector();
    _impl->output = {0, 0, getWidth(), getHeight()};
    _impl->clips.clear();
    _impl->applyTopClip();
    SDL_SetRenderDrawColor(_impl->sdl, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_impl->sdl);
}

void Renderer::endFrame() {
    // An offscreen surface has nothing to present, but SDL may still hold queued draw commands;
    // flushing runs them, so the surface has the finished picture.
    if (_impl->window)
        SDL_RenderPresent(_impl->sdl);
    else
        SDL_RenderFlush(_impl->sdl);
}

bool Renderer::saveScreenshot(const std::string& pngFile) {
    const int w = getWidth(), h = getHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = shot && SDL_RenderReadPixels(_impl->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                              shot->pitch) == 0;
    saved = saved && IMG_SavePNG(shot, pngFile.c_str()) == 0;
    if (!saved) log("renderer", pngFile + ": screenshot not written: " + SDL_GetError());
    SDL_FreeSurface(shot);
    return saved;
}

Color4B Renderer::readPixel(int x, int y) {
    uint8_t rgba[4] = {0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return Color4B(0, 0, 0, 0);
    const SDL_Rect one{x, y, 1, 1};
    // RGBA32 means bytes in the order r, g, b, a on any machine, and the pitch of 4 is one pixel.
    SDL_RenderReadPixels(_impl->sdl, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
}

int Renderer::getWidth() const {
    int w = 0;
    SDL_GetRendererOutputSize(_impl->sdl, &w, nullptr);
    return w;
}

int Renderer::getHeight() const {
    int h = 0;
    SDL_GetRendererOutputSize(_impl->sdl, nullptr, &h);
    return h;
}

void Renderer::resize(int width, int height) {
    // A window's renderer follows the window by itself.
    if (_impl->window || width <= 0 || height <= 0) return;
    // On success the map and output rectangle still describe the old surface until the next
    // beginFrame(), so resize between frames.
    if (!_impl->createOffscreen(width, height))
        log("renderer", "cannot resize the offscreen surface: " + std::string(SDL_GetError()));
}

}  // namespace engine
