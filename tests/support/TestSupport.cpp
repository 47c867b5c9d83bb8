/*
 * Gives tests throwaway folders, whole-file reads and writes in binary mode, and paths to
 * fixtures.
 */
#include "support/TestSupport.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

namespace testing_support {

TempDir::TempDir() {
    // Seeded by process id, which is also in the name, so test programs running side by side use
    // different folders; the loop skips any left by an earlier run.
    static std::mt19937 gen(static_cast<unsigned>(::getpid()));
    auto base = std::filesystem::temp_directory_path();
    do {
        _path = base / ("leapling-test-" + std::to_string(::getpid()) + "-" + std::to_string(gen()));
    } while (std::filesystem::exists(_path));
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    // The error code keeps remove_all from throwing out of a destructor, which would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void writeFile(const std::string& path, const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string fixture(const std::string& relative) { return std::string(LEAPLING_FIXTURES) + "/" + relative; }

}  // namespace testing_support
