#pragma once

#include <string>

namespace engine {

// Opens content the way the game will, for the content check: a file that exists but is not
// what its name says (a cut-off font, a sound that does not decode) fails here instead of in
// the middle of play. Each returns why the file cannot be used, or empty when it can.

// The TrueType font opens and lays out text.
std::string probeFont(const std::string& path);
// The sound decodes, as an effect or as music (MP3). Uses the silent audio driver when no
// device is open, so it works without one.
std::string probeSound(const std::string& path, bool music);
// Closes what the probes opened.
void closeProbes();

}  // namespace engine
