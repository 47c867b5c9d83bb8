#include "Launcher.h"

int main(int argc, char** argv) { return leapling::runLauncher(argc, argv); }
