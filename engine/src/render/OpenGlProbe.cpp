#include "render/OpenGlProbe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr const char* PROBE_VARIABLE = "LEAPLING_OPENGL_PROBE";
// A probe that has not answered by then is taken for no answer.
constexpr int PROBE_TIMEOUT_MS = 3000;

std::string rendererOfAHiddenWindow() {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return {};
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        using GetString = const unsigned char* (*)(unsigned int);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
        const unsigned char* text = getString ? getString(GL_RENDERER_NAME) : nullptr;
        if (text) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    return name;
}

std::string readAnswer(int fd) {
    std::string answer;
    char buffer[256];
    pollfd wait{fd, POLLIN, 0};
    while (poll(&wait, 1, PROBE_TIMEOUT_MS) > 0) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        answer.append(buffer, static_cast<size_t>(got));
        if (answer.size() > 4096) break;
    }
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    return answer;
}

}  // namespace

std::string probeOpenGlRenderer() {
    // Everything the child needs is made before the fork: between fork and exec only calls that
    // are safe in a copy of a process with threads.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    variables.push_back(std::string(PROBE_VARIABLE) + "=1");
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    char name[] = "leapling";
    char* arguments[] = {name, nullptr};
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execve("/proc/self/exe", arguments, environment.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    const std::string answer = child > 0 ? readAnswer(pipeEnds[0]) : "";
    close(pipeEnds[0]);
    if (child > 0) {
        kill(child, SIGKILL);  // harmless once it has exited; ends one that hangs
        waitpid(child, nullptr, 0);
    }
    return answer;
}

void answerOpenGlProbeIfAsked() {
    const char* asked = std::getenv(PROBE_VARIABLE);
    if (asked == nullptr || std::string(asked) != "1") return;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) std::printf("%s\n", rendererOfAHiddenWindow().c_str());
    std::fflush(stdout);
    // Ends here, without tearing down the OpenGL driver it loaded: none of that is ours.
    std::_Exit(0);
}

}  // namespace engine
