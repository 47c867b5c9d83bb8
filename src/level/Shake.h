#pragma once

#include "engine/actions/Action.h"

// Jitters its target with smooth noise through the node's additional transform, so the node's
// position (and a camera following on the same node) is never touched. Full strength for the
// first half of the duration, then fading linearly to nothing.
class Shake : public engine::ActionInterval {
public:
    static Shake* create(float duration, float frequency, float amplitude);
    bool initWithDuration(float duration, float frequency, float amplitude);

    Shake* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    // Two-dimensional simplex noise, about [-1, 1]; noise(0, 0) is 0.
    static float noise(float x, float y);

    static const int perm[512];
    static const int grad3[12][3];
    static constexpr float F2 = 0.36602540378f;  // 0.5 (sqrt 3 - 1)
    static constexpr float G2 = 0.21132486540f;  // (3 - sqrt 3) / 6

protected:
    Shake() = default;

    float frequency = 0;
    float amplitude = 0;
    float noiseOffset = 0;
};
