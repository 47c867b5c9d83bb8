/*
 * Starts the program as a child process, gathers both its output streams in one temporary file,
 * and returns that text with the exit code once the child has ended.
 */
#include "e2e/RunLeapling.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/TestSupport.h"

namespace testing_support {

ProgramResult runLeapling(const std::vector<std::string>& arguments) {
    TempDir dir;
    const std::string outputFile = dir.file("output.txt");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(LEAPLING_BINARY));
    // These pointers lead into the caller's strings, which stay in place until execv has taken
    // them over.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(LEAPLING_BINARY, argv.data());
        // Reached when execv fails; _exit skips the exit handlers and stream buffers copied from
        // the test process.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outputFile)};
}

}  // namespace testing_support
