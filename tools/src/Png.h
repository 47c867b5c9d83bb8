#pragma once
// PNG encoding of our own: 8-bit RGBA, zlib at a fixed level and a fixed filter choice,
// so the same image always gives the same bytes.
#include <string>

#include "Image.h"

namespace contentgen {

std::string encodePng(const Image& image);

}  // namespace contentgen
