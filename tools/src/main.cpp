// contentgen: builds the game's resources/ from the sources in content/.
//
//   contentgen --out DIR [--content DIR] [--images-only]
//
// --images-only skips sounds, fonts, texts and the checks: for quick looks at the art.
// A picture of a whole level comes from the game: leapling --level W:L --preview OUT.png.
// Everything is deterministic: the same sources give the same bytes.
#include <iostream>
#include <string>

#include "Generate.h"

namespace {

int usage() {
    std::cerr << "usage: contentgen --out DIR [--content DIR] [--images-only]\n";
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
