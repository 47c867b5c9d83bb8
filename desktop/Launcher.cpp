#include "Launcher.h"

#include <cstdio>

namespace leapling {

int runLauncher(int, char**) {
    std::fprintf(stderr, "leapling: the launcher is being built\n");
    return 1;
}

}  // namespace leapling
