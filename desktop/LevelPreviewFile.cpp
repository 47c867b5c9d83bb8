#include "LevelPreviewFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "GameEntry.h"

namespace leapling {

std::string writeLevelPreview(const std::string& pngFile) {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (!pictureOfRunningLevel(width, height, pixels)) return pngFile + ": no level runs to preview";
    // 0xAABBGGRR words are R, G, B, A bytes in memory on the little-endian machines we build for.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, pngFile.c_str()) == 0;
    const std::string why = saved ? "" : pngFile + ": preview not written: " + SDL_GetError();
    SDL_FreeSurface(surface);
    return why;
}

}  // namespace leapling
