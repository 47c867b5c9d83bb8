#include "Launcher.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    if (engine::Renderer::answerOpenGlProbe()) return 0;
    return leapling::runLauncher(argc, argv);
}
