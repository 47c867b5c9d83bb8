// A sprite-sheet property list from untrusted bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
