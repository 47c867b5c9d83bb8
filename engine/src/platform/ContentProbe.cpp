/*
 * Tests whether font and sound files can really be used by opening them with the SDL libraries and
 * freeing the result at once. Each probe returns an empty string for a good file and otherwise the
 * reason. The libraries start on the first probe that needs them and stay up for the next ones
 * until closeProbes.
 */
#include "engine/platform/ContentProbe.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine {
namespace {

struct Opened {
    bool ttf = false;
    bool audio = false;
};

Opened& opened() {
    static Opened state;
    return state;
}

bool openAudio(std::string& error) {
    Opened& state = opened();
    if (state.audio) return true;
    // Decoding needs an open mixer, not a sound card: the silent driver does.
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio to decode with: ") + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    state.audio = true;
    return true;
}

}  // namespace

std::string probeFont(const std::string& path) {
    Opened& state = opened();
    if (!state.ttf) {
        if (TTF_Init() != 0) return std::string("cannot start the TrueType renderer: ") + TTF_GetError();
        state.ttf = true;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
    if (!font) return std::string("not a font that opens (") + TTF_GetError() + ")";
    int width = 0;
    int height = 0;
    // A font can open and still lay out nothing, so a short text must measure more than zero both
    // ways.
    const bool laidOut = TTF_SizeUTF8(font, "Ag", &width, &height) == 0 && width > 0 && height > 0;
    TTF_CloseFont(font);
    return laidOut ? "" : "a font without usable glyphs";
}

std::string probeSound(const std::string& path, bool music) {
    std::string error;
    if (!openAudio(error)) return error;
    if (music) {
        // The type is stated so that other formats are not detected and accepted as music. The
        // final 1 makes SDL_mixer close the stream.
        Mix_Music* track = Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_MP3, 1);
        if (!track) return std::string("music that does not decode (") + Mix_GetError() + ")";
        Mix_FreeMusic(track);
        return "";
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) return std::string("a sound that does not decode (") + Mix_GetError() + ")";
    Mix_FreeChunk(chunk);
    return "";
}

void closeProbes() {
    Opened& state = opened();
    if (state.audio) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (state.ttf) TTF_Quit();
    // Clearing the flags lets a later probe start the libraries again.
    state = Opened();
}

}  // namespace engine
