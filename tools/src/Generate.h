#pragma once
// The whole generator run: content/ in, resources/ out.
#include <string>
#include <vector>

namespace contentgen {

struct GenerateOptions {
    std::string content;
    std::string out;
    bool imagesOnly = false;  // images, maps and tile sets only: for quick looks at the art
};

// Builds everything into a fresh folder beside `out` and only then swaps it in, folder by
// folder, so a failed run leaves the previous output exactly as it was. Returns the problems
// found, one line each; empty on success.
std::vector<std::string> generate(const GenerateOptions& options);

}  // namespace contentgen
