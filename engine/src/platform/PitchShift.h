#pragma once

#include <SDL_mixer.h>

namespace engine {

// SDL_mixer has no pitch control, so a pitched effect is a resampled copy of the chunk: played
// at the device rate, pitch 2 sounds an octave higher and lasts half as long, as on a tape.
// A new chunk that owns its samples (free it with Mix_FreeChunk), or null when SDL cannot
// convert. The device must be open; its format is the chunk's.
Mix_Chunk* pitchShiftedCopy(const Mix_Chunk& chunk, float pitch);

}  // namespace engine
