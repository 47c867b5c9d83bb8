#include "platform/PitchShift.h"

#include <cmath>
#include <cstring>

namespace engine {

Mix_Chunk* pitchShiftedCopy(const Mix_Chunk& chunk, float pitch) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || chunk.alen == 0) return nullptr;
    // Taking the samples for a faster source rate and converting to the device rate shortens
    // the sound by the pitch factor.
    const int sourceRate = static_cast<int>(std::lround(rate * static_cast<double>(pitch)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, channels, sourceRate, format, channels, rate) < 0) return nullptr;
    cvt.len = static_cast<int>(chunk.alen);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * cvt.len_mult));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, chunk.abuf, chunk.alen);
    Mix_Chunk* copy = nullptr;
    if (SDL_ConvertAudio(&cvt) == 0) copy = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.len_cvt));
    if (!copy) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    // Mix_FreeChunk frees the samples of an "allocated" chunk, so the copy owns its buffer.
    copy->allocated = 1;
    return copy;
}

}  // namespace engine
