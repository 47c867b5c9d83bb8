// A map file from untrusted bytes: parsed, never a crash, hang or unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/TmxParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::parseTmx(std::string_view(reinterpret_cast<const char*>(data), size), "levels", error);
    return 0;
}
