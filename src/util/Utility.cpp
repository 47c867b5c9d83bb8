/*
 * Turns numbers and colour strings into usable values, draws pseudo-random integers and computes
 * overlaps, speed limits and collision boxes. The random functions share one generator, whose
 * state moves on with each draw; the other functions depend on their arguments, and the speed
 * limits also on the tile unit.
 */
#include "util/Utility.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "config/Constants.h"
#include "engine/scene/Node.h"

namespace {

// Marsaglia's three-word xorshift with its standard seeds, never reseeded.
struct XorShift96 {
    uint32_t x = 123456789u;
    uint32_t y = 362436069u;
    uint32_t z = 521288629u;

    // The new z mixes t with the old y and z, which have already moved into x and y, so the order
    // of the assignments matters. Three zero words would give 0 for ever.
    uint32_t next() {
        uint32_t t = x ^ (x << 16);
        t ^= t >> 5;
        t ^= t << 1;
        x = y;
        y = z;
        z = t ^ x ^ y;
        return z;
    }
};

XorShift96 generator;

}  // namespace

std::string Utility::numberToString(int n) {
    std::ostringstream out;
    out << n;
    return out.str();
}

engine::Color4B Utility::colorConverter(const std::string& color) {
    unsigned r = 0, g = 0, b = 0, a = 0;
    // "ff8000cc" gives (255, 128, 0, 204).
    std::sscanf(color.c_str(), "%02x%02x%02x%02x", &r, &g, &b, &a);
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
            static_cast<uint8_t>(a)};
}

engine::Color4F Utility::colorConverterFloat(const std::string& color) {
    engine::Color4B c = colorConverter(color);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

uint32_t Utility::nextRandom() { return generator.next(); }

int Utility::randomValueBetween(int low, int high) {
    // One draw is used up even when low equals high.
    uint32_t z = nextRandom();
    if (high < low) std::swap(low, high);
    // Unsigned arithmetic wraps where an int difference could overflow. Bounds 3 and 7 give a span
    // of 5, and a draw of 12 gives offset 2, so the result is 5.
    uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
    // A span of 0 is the whole 32-bit range: every value is allowed (and n mod 0 is undefined).
    uint32_t offset = span == 0 ? z : z % span;
    return static_cast<int>(static_cast<uint32_t>(low) + offset);
}

engine::Rect Utility::calculateIntersection(const engine::Rect& a, const engine::Rect& b) {
    float x = std::max(a.getMinX(), b.getMinX());
    float y = std::max(a.getMinY(), b.getMinY());
    float width = std::min(a.getMaxX(), b.getMaxX()) - x;
    float height = std::min(a.getMaxY(), b.getMaxY()) - y;
    return {x, y, width, height};
}

namespace {

float clampBetween(float value, int bound1, int bound2) {
    // std::clamp needs low <= high, so the bounds are sorted first.
    auto [low, high] = std::minmax(bound1, bound2);
    return std::clamp(value, static_cast<float>(low), static_cast<float>(high));
}

}  // namespace

engine::Vec2 Utility::clampMovment(const engine::Vec2& velocity) {
    float x = clampBetween(velocity.x, 0, 3 * Constants::getOffset());
    float y = clampBetween(velocity.y, -5 * Constants::getOffset(), 5 * Constants::getOffset());
    return {x, y};
}

engine::Rect Utility::getBoundingBox(const engine::Node* node) {
    if (!node) return engine::Rect::ZERO;
    engine::Rect box = node->getBoundingBox();
    box.origin.x = static_cast<float>(static_cast<double>(box.origin.x) * 1.2);
    box.size.width = static_cast<float>(static_cast<double>(box.size.width) * 0.8);
    return box;
}
