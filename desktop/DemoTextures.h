#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace leapling {

// Images the demo makes in memory, so it needs no content files. Colours are 0xAABBGGRR.
engine::Texture* checkerTexture(int size, int cell, uint32_t light, uint32_t dark);
engine::Texture* discTexture(int size, uint32_t colour);

}  // namespace leapling
