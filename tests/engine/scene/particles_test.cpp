/*
 * Checks particle emission: repeatable runs from a seed, rate and lifetime, the path of the snow
 * effect and its look in an offscreen rendering. Some tests update a detached system by hand,
 * while others add it to the running scene and step frames. Random numbers come from a shared
 * generator, so the tests that use snow reseed it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RunningScene.h"

namespace {

using engine::ParticleSystem;
using engine::Random;
using engine::Vec2;

class ParticlesTest : public testing_support::RunningSceneTest {};

// Reseeds before creating the system, so that numbers drawn during creation as well as during the
// updates come from the given seed.
std::vector<Vec2> positionsAfter(uint32_t seed, int frames) {
    Random::reseed(seed);
    ParticleSystem* snow = ParticleSystem::createSnow();
    for (int i = 0; i < frames; ++i) snow->update(1.0f / 60);
    std::vector<Vec2> positions;
    for (const auto& p : snow->getParticles()) positions.push_back(p.position);
    return positions;
}

TEST_F(ParticlesTest, SameSeedGivesTheSameParticles) {
    const std::vector<Vec2> first = positionsAfter(7, 300);
    // Two empty lists would compare equal and prove nothing, so the run must have produced
    // particles.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(positionsAfter(7, 300), first);
    EXPECT_NE(positionsAfter(8, 300), first);
}

TEST_F(ParticlesTest, EmitsAtTheRateOnceRunning) {
    struct Case {
        float rate;
        int seconds;
        int maxParticles;
        int expected;
    } cases[] = {{10, 1, 100, 10}, {30, 2, 100, 60}, {255, 1, 300, 255}, {0, 1, 100, 0}, {100, 1, 5, 5}};
    for (const Case& c : cases) {
        ParticleSystem* system = ParticleSystem::create(c.maxParticles);
        // A life of 10 s outlasts the longest run of 2 s, so nothing dies and the count is rate
        // times seconds. The capacity caps it: 100 per second with room for 5 gives 5.
        system->setLife(10);
        system->setEmissionRate(c.rate);
        scene->addChild(system);
        step(c.seconds * 60);
        EXPECT_EQ(system->getParticleCount(), c.expected)
            << "rate " << c.rate << " for " << c.seconds << " s";
        system->removeFromParent();
    }
}

TEST_F(ParticlesTest, ParticlesDieAtTheEndOfTheirLife) {
    ParticleSystem* system = ParticleSystem::create(100);
    system->setLife(0.5f);
    system->setEmissionRate(10);
    scene->addChild(system);
    step(240);
    // By 4 s births and deaths balance at 10 per second * 0.5 s = 5. The margin of 1 allows for a
    // birth and a death not falling on the same frame.
    EXPECT_NEAR(system->getParticleCount(), 5, 1);
    for (const auto& p : system->getParticles()) EXPECT_LE(p.timeToLive, 0.5f);
}

TEST_F(ParticlesTest, SnowFallsFromAcrossTheTopOfTheScreen) {
    Random::reseed();
    ParticleSystem* snow = ParticleSystem::createSnow();
    ASSERT_NE(snow, nullptr);
    EXPECT_GE(snow->getPositionY(), HEIGHT);
    EXPECT_FLOAT_EQ(snow->getPositionX(), WIDTH / 2);
    EXPECT_EQ(snow->getStartColor(), engine::Color4F(1, 1, 1, 1));

    // Particle positions are relative to the node, which sits at half the width, so flakes should
    // appear on both sides of zero. The extremes are gathered over 20 s and must span more than 80
    // percent of the screen.
    float left = 0, right = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        snow->update(1.0f / 60);
        for (const auto& p : snow->getParticles()) {
            left = std::min(left, p.position.x);
            right = std::max(right, p.position.x);
        }
    }
    EXPECT_LT(left, -0.4f * WIDTH);
    EXPECT_GT(right, 0.4f * WIDTH);
    float fallen = 0;
    for (const auto& p : snow->getParticles()) {
        EXPECT_LT(p.velocity.y, 0);
        EXPECT_LT(std::abs(p.velocity.x), std::abs(p.velocity.y)) << "flakes drift, they do not fly sideways";
        // Keeps the lowest y, which is negative because flakes fall from the node's height.
        fallen = std::min(fallen, p.position.y);
    }
    EXPECT_LT(fallen, -HEIGHT) << "flakes cross the whole screen";
}

// Draws the current scene over black and counts the pixels whose three channels are equal and
// above 100. Coloured pixels and the faint rims of flakes are left out.
int brightPixels(engine::Renderer& renderer) {
    renderer.beginFrame(engine::Color4B(0, 0, 0, 255));
    engine::Director::getInstance().drawScene(renderer);
    renderer.endFrame();
    int bright = 0;
    for (int y = 0; y < renderer.getHeight(); ++y) {
        for (int x = 0; x < renderer.getWidth(); ++x) {
            const engine::Color4B c = renderer.readPixel(x, y);
            if (c.r > 100 && c.r == c.g && c.g == c.b) ++bright;
        }
    }
    return bright;
}

TEST_F(ParticlesTest, SnowShowsOnScreenAndFollowsTheNodesOpacity) {
    Random::reseed();
    ParticleSystem* snow = ParticleSystem::createSnow();
    scene->addChild(snow);
    // Eight seconds give the flakes time to fall from the top edge into view.
    step(60 * 8);
    auto renderer = engine::Renderer::createOffscreen(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
    EXPECT_GT(brightPixels(*renderer), 100);
    // No frame is stepped after this, so the opacity must also apply to particles that already
    // exist.
    snow->setOpacity(0);
    EXPECT_EQ(brightPixels(*renderer), 0);
}

TEST_F(ParticlesTest, WithoutAnImageParticlesAreSoftWhiteDots) {
    ParticleSystem* system = ParticleSystem::create(10, "no-such-flake.png");
    ASSERT_NE(system, nullptr);
    const engine::Texture* dot = system->getTexture();
    ASSERT_NE(dot, nullptr);
    const int side = dot->getPixelsWide();
    const auto& pixels = dot->getPixels();
    // The pixels are stored row by row, so row side / 2, column side / 2 is the middle of the dot.
    const uint32_t centre = pixels[(side / 2) * side + side / 2];
    const uint32_t corner = pixels[0];
    // The low 24 bits hold the colour and the top 8 the alpha. The centre is white and nearly
    // opaque, while the corner is fully transparent, which gives the dot its soft round edge.
    EXPECT_EQ(centre & 0x00FFFFFFu, 0x00FFFFFFu);
    EXPECT_GT(centre >> 24, 200u);
    EXPECT_EQ(corner >> 24, 0u);
}

}  // namespace
