// contentgen: builds the game's resources/ from the sources in content/.
//
//   contentgen --out DIR [--content DIR] [--images-only] [--previews DIR]
//
// --images-only skips sounds, fonts, texts and the checks: for quick looks at the art.
// --previews DIR also draws every level whole into DIR (not part of the resources).
// Everything is deterministic: the same sources give the same bytes.
#include <iostream>
#include <string>

#include "Generate.h"

namespace {

int usage() {
    std::cerr << "usage: contentgen --out DIR [--content DIR] [--images-only] [--previews DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    contentgen::GenerateOptions options;
    options.content = CONTENTGEN_DEFAULT_CONTENT;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            options.out = argv[++i];
        else if (a == "--images-only")
            options.imagesOnly = true;
        else if (a == "--previews" && i + 1 < argc)
            options.previews = argv[++i];
        else if (a == "--content" && i + 1 < argc)
            options.content = argv[++i];
        else
            return usage();
    }
    if (options.out.empty()) return usage();
    auto problems = contentgen::generate(options);
    for (const auto& p : problems) std::cerr << "error: " << p << "\n";
    return problems.empty() ? 0 : 1;
}
