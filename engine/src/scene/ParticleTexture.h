#pragma once

namespace engine {

class Texture;

// A small white dot that fades out towards its rim, for particles that name no image.
// Autoreleased, like every created texture.
Texture* createSoftDotTexture();

}  // namespace engine
