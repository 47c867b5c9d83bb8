/*
 * Shakes a node by walking through two-dimensional simplex noise and handing the result to the
 * node as an extra translation. Starting the action picks a random place in the noise, update
 * moves along from there and fades the offset, and both the last update and an early stop take the
 * translation away again. The noise itself is a pure function of its arguments and the two
 * constant tables, so the random start is what makes one shake differ from the next.
 */
#include "level/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/base/AffineTransform.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

// The second 256 entries repeat the first, so noise can add a cell index to a looked-up value
// without wrapping: the largest index is 255 + 1 + 255 = 511.
const int Shake::perm[512] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,
    142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252,
    219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,
    175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230,
    220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209,
    76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
    3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,
    227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,
    221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178,
    185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,
    145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,
    45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
    215, 61,  156, 180, 151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140,
    36,  103, 30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125,
    136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,
    216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100,
    109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,
    212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,
    44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,
    113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179,
    162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204,
    176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141,
    128, 195, 78,  66,  215, 61,  156, 180,
};

// Gradient directions, picked by a hash modulo 12; corner uses the first two components.
const int Shake::grad3[12][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                 {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

namespace {

// The cast cuts towards zero, so values below zero need one less: -1.5 becomes -1, then -2.
// Exactly 0 gives -1, which noise tolerates: at (0, 0) the first two corners are out of reach and
// the third lies on the point itself, adding nothing.
int fastFloor(float v) { return v > 0 ? static_cast<int>(v) : static_cast<int>(v) - 1; }

// One triangle corner's share, fading with distance and gone from about 0.707 on. The early return
// matters, since the fourth power would turn a negative t positive again.
float corner(int gradient, float x, float y) {
    float t = 0.5f - x * x - y * y;
    if (t < 0) return 0;
    t *= t;
    return t * t *
           (static_cast<float>(Shake::grad3[gradient][0]) * x +
            static_cast<float>(Shake::grad3[gradient][1]) * y);
}

}  // namespace

Shake* Shake::create(float duration, float frequency, float amplitude) {
    auto* shake = new Shake();
    if (!shake->initWithDuration(duration, frequency, amplitude)) {
        shake->release();
        return nullptr;
    }
    shake->autorelease();
    return shake;
}

bool Shake::initWithDuration(float duration, float frequencyValue, float amplitudeValue) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    frequency = frequencyValue;
    amplitude = amplitudeValue;
    return true;
}

// The copy has no noise offset of its own until it is started, so it shakes differently from the
// original.
Shake* Shake::clone() const { return create(getDuration(), frequency, amplitude); }

void Shake::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    noiseOffset = engine::Random::range(-1000, 1000);
}

void Shake::update(float t) {
    if (_target == nullptr) return;
    // Stays 1 up to t = 0.5, then falls: 0.5 at t = 0.75 and 0 at t = 1. The min keeps it from
    // going negative if t overshoots 1.
    const float damping = t < 0.5f ? 1 : 1 - std::min(2 * t - 1, 1.0f);
    // frequency counts noise units over the whole action, not per second: the same value over a
    // longer duration shakes more slowly.
    const float u = frequency * t;
    // The two axes read the noise with swapped coordinates 1000 apart, so they don't move in step
    // along a diagonal.
    const float nx = noise(noiseOffset + u, noiseOffset + 1000 + u);
    const float ny = noise(noiseOffset + 1000 + u, noiseOffset + u);
    if (getElapsed() < getDuration()) {
        const engine::AffineTransform shift =
            engine::AffineTransform::translation(nx * amplitude * damping, ny * amplitude * damping);
        _target->setAdditionalTransform(&shift);
    } else {
        _target->setAdditionalTransform(nullptr);  // exactly where it was
    }
}

void Shake::stop() {
    // Stopped early (a figure change stops the layer's actions) it must not leave the jitter.
    if (_target != nullptr) _target->setAdditionalTransform(nullptr);
    engine::ActionInterval::stop();
}

float Shake::noise(float x, float y) {
    // Skews the plane so that its triangles become halves of square cells; i and j are then the
    // cell, and t below undoes the skew to give the offset from its first corner.
    const float s = (x + y) * F2;
    const int i = fastFloor(x + s);
    const int j = fastFloor(y + s);
    const float t = static_cast<float>(i + j) * G2;
    const float x0 = x - (static_cast<float>(i) - t);
    const float y0 = y - (static_cast<float>(j) - t);
    // The cell's diagonal splits it into two triangles. The middle corner is (1, 0) when x0 is
    // larger, otherwise (0, 1).
    const int i1 = x0 > y0 ? 1 : 0;
    const int j1 = x0 > y0 ? 0 : 1;
    const float x1 = x0 - static_cast<float>(i1) + G2;
    const float y1 = y0 - static_cast<float>(j1) + G2;
    const float x2 = x0 - 1 + 2 * G2;
    const float y2 = y0 - 1 + 2 * G2;
    // Wraps the cell into the table, negative ones too: -1 becomes 255. The pattern therefore
    // repeats every 256 cells.
    const int ii = i & 255;
    const int jj = j & 255;
    const int g0 = perm[ii + perm[jj]] % 12;
    const int g1 = perm[ii + i1 + perm[jj + j1]] % 12;
    const int g2 = perm[ii + 1 + perm[jj + 1]] % 12;
    // The factor 70 stretches the small corner sums to roughly -1 to 1.
    return 70 * (corner(g0, x0, y0) + corner(g1, x1, y1) + corner(g2, x2, y2));
}
