#pragma once

#include <string>

namespace engine {

// What OpenGL draws with (GL_RENDERER), asked of a child process: a software rasteriser, once
// loaded, keeps tens of megabytes resident even when it is not used. "" when it cannot be told.
std::string probeOpenGlRenderer();

// The child's side: when this process was started as the probe, prints GL_RENDERER and ends the
// process; otherwise does nothing.
void answerOpenGlProbeIfAsked();

}  // namespace engine
