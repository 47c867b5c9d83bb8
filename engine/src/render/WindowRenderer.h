#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// The renderer a window draws with: the accelerated one with vsync, except where the only
// OpenGL is a software rasteriser, which blends slower than SDL's own software renderer does;
// SDL_RENDER_DRIVER, when set, chooses instead. Null when no renderer works.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

}  // namespace engine
