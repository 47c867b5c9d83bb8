#include "Launcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    engine::Renderer::answerOpenGlProbeIfAsked();
#ifdef __GLIBC__
    // Images are large and short-lived while they load: served from their own mappings, they go
    // back to the system when freed instead of staying in the heap (glibc would raise this limit
    // after the first large free).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    engine::AudioEngine::getInstance().setRequestLogging(false);
    return leapling::runLauncher(argc, argv);
}
