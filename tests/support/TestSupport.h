#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Frames for a lost life's death to play out before the level answers the loss (at most 1.2 s).
constexpr int framesForADeath = 73;

// A fresh folder under the system's temp directory, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }
    std::string file(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

void writeFile(const std::string& path, const std::string& contents);
std::string readFile(const std::string& path);
std::string fixture(const std::string& relative);  // full path under tests/fixtures

}  // namespace testing_support
