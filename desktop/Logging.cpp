/*
 * Routes SDL's log messages into the engine's log and sets how much both let through.
 */
#include "Logging.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace leapling {

namespace {

void sdlOutput(void*, int, SDL_LogPriority priority, const char* message) {
    if (priority >= SDL_LOG_PRIORITY_WARN)
        engine::log("SDL", message);
    else
        engine::logInfo("SDL", message);
}

}  // namespace

void setUpLogging(bool verbose) {
    engine::setVerboseLogging(verbose);
    // SDL drops messages below this priority before they reach sdlOutput.
    SDL_LogSetAllPriority(verbose ? SDL_LOG_PRIORITY_INFO : SDL_LOG_PRIORITY_WARN);
    SDL_LogSetOutputFunction(sdlOutput, nullptr);
}

}  // namespace leapling
