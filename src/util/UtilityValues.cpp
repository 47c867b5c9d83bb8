// Numbers and colours as the game writes them.
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "util/Utility.h"

std::string Utility::numberToString(int n) {
    std::ostringstream out;
    out << n;
    return out.str();
}

engine::Color4B Utility::colorConverter(const std::string& color) {
    unsigned r = 0, g = 0, b = 0, a = 0;
    // The width of two keeps a field of hex digits within 0 to 255, so the casts lose nothing:
    // "80" gives 128.
    std::sscanf(color.c_str(), "%02x%02x%02x%02x", &r, &g, &b, &a);
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
            static_cast<uint8_t>(a)};
}

engine::Color4F Utility::colorConverterFloat(const std::string& color) {
    engine::Color4B c = colorConverter(color);
    // The float divisor avoids integer division, which would turn everything below 255 into 0; 51
    // becomes 0.2.
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
