/*
 * Simulates and draws a fixed set of drifting motes whose look comes from a table of constants,
 * one entry per kind. Creation picks the entry, seeds the generator from the kind's name and
 * scatters motes by screen area; advance then moves and wraps them, and draw places them on the
 * pixel grid. All random numbers come from one shared state, so the order and number of draws
 * decide everything that follows. Sway is not part of a mote's stored position: draw adds it from
 * the running time.
 */
#include "level/Weather.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace {

// One full turn in radians, since phases and sway speeds are counted in turns.
constexpr float turn = 6.28318531f;

// Faint and small enough never to hide a coin, an enemy or an edge; the drizzle is the densest
// and still only a few score drops on a screen. Colours from the art's palette.
const Weather::Look embers{.perTile = 0.14f,
                           .most = 56,
                           .smallest = {1, 1},
                           .largest = {2, 2},
                           .slowest = {-0.2f, 0.4f},
                           .fastest = {0.2f, 1.0f},
                           .sway = 0.25f,
                           .swayTurnsPerSecond = 0.5f,
                           .colour = {223, 113, 38},
                           .otherColour = {251, 242, 54},
                           .faintest = 170,
                           .brightest = 255,
                           .glows = true};
// Both ends of the x speed are negative, so the streaks run left. slowest and fastest are simply
// the two ends of a random draw, in either order.
const Weather::Look wind{.perTile = 0.06f,
                         .most = 24,
                         .smallest = {16, 1},
                         .largest = {40, 1},
                         .slowest = {-10.0f, -0.15f},
                         .fastest = {-6.5f, 0.15f},
                         .sway = 0,
                         .swayTurnsPerSecond = 0,
                         .colour = {255, 255, 255},
                         .otherColour = {203, 219, 252},
                         .faintest = 120,
                         .brightest = 190,
                         .glows = false};
const Weather::Look drizzle{.perTile = 0.22f,
                            .most = 110,
                            .smallest = {1, 3},
                            .largest = {1, 5},
                            .slowest = {-1.3f, -9.5f},
                            .fastest = {-0.8f, -7.0f},
                            .sway = 0,
                            .swayTurnsPerSecond = 0,
                            .colour = {203, 219, 252},
                            .otherColour = {155, 173, 183},
                            .faintest = 70,
                            .brightest = 130,
                            .glows = false};
// The ranges keep the upward or downward speed above the sideways one, as for embers and drizzle;
// wind is the reverse. advance relies on this difference to tell which edge a mote travels
// towards.
const Weather::Look ash{.perTile = 0.18f,
                        .most = 70,
                        .smallest = {1, 1},
                        .largest = {3, 2},
                        .slowest = {-0.35f, -0.75f},
                        .fastest = {0.1f, -0.4f},
                        .sway = 0.3f,
                        .swayTurnsPerSecond = 0.35f,
                        .colour = {203, 219, 252},
                        .otherColour = {155, 173, 183},
                        .faintest = 150,
                        .brightest = 230,
                        .glows = false};

const Weather::Look* lookOf(const std::string& kind) {
    if (kind == "embers") return &embers;
    if (kind == "wind") return &wind;
    if (kind == "drizzle") return &drizzle;
    if (kind == "ash") return &ash;
    return nullptr;
}

// A fixed seed for each kind, so two kinds never move alike.
uint32_t seedOf(const std::string& kind) {
    // FNV-1a over the name's bytes. A result of 0 is replaced because the generator in random
    // would stay at 0 for good.
    uint32_t hash = 2166136261u;
    for (const char c : kind) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash != 0 ? hash : 1;
}

// Wraps v into [low, high); a camera that jumps (a restart, a revive) may carry a mote round
// more than once.
float wrapped(float v, float low, float high, bool& wrappedRound) {
    // The flag is set on both paths. With bounds -10 and 110, 250 comes back as 10 and -20 as 100;
    // fmod keeps the sign of its input, hence the added span for negative results.
    wrappedRound = v < low || v >= high;
    if (!wrappedRound) return v;
    const float span = high - low;
    const float inside = std::fmod(v - low, span);
    return low + (inside < 0 ? inside + span : inside);
}

}  // namespace

bool Weather::isKind(const std::string& kind) { return lookOf(kind) != nullptr; }

Weather* Weather::create(const std::string& kind, const engine::Size& visible, float unit) {
    // init dereferences the result of lookOf unchecked, so an unknown kind has to be turned away
    // here.
    if (!isKind(kind)) return nullptr;
    auto* weather = new Weather();
    if (!weather->init(kind, visible, unit)) {
        weather->release();
        return nullptr;
    }
    weather->autorelease();
    return weather;
}

bool Weather::init(const std::string& name, const engine::Size& visible, float tileUnit) {
    if (!engine::Node::init()) return false;
    kind = name;
    look = *lookOf(name);
    area = visible;
    // At least 1, because the unit and the art pixel are divisors below and in draw.
    unit = std::max(1.0f, tileUnit);
    artPixel = unit / 16;
    // Must come before the first spawn, as must look, area, unit and artPixel, which spawn reads.
    state = seedOf(name);
    setContentSize(visible);
    // A 480 by 320 screen with a unit of 32 has 15 * 10 = 150 tiles, so drizzle gets 0.22 * 150 =
    // 33 motes. The clamp leaves at least one mote on a tiny screen.
    const float tiles = (area.width / unit) * (area.height / unit);
    const int count = std::clamp(static_cast<int>(std::lround(look.perTile * tiles)), 1, look.most);
    motes.resize(static_cast<size_t>(count));
    for (Mote& mote : motes) spawn(mote, true);
    return true;
}

// Marsaglia's xorshift32: the weather's own numbers.
float Weather::random(float low, float high) {
    // Needs a state other than 0. The top 24 bits, which a float holds exactly, are divided by
    // 2^24 to give a fraction from 0 to just under 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
}

// With an art pixel of 2, a size of 5.2 becomes 2 * round(2.6) = 6. The floor is one point.
float Weather::snapped(float v) const { return std::max(1.0f, artPixel * std::round(v / artPixel)); }

// Rerolls everything but the position, which is drawn only when anywhere is true; otherwise the
// caller sets it. An extra draw here would shift every later number of the sequence.
void Weather::spawn(Mote& mote, bool anywhere) {
    mote.size = engine::Size(snapped(artPixel * random(look.smallest.width, look.largest.width)),
                             snapped(artPixel * random(look.smallest.height, look.largest.height)));
    mote.colour = random(0, 1) < 0.5f ? look.colour : look.otherColour;
    mote.velocity = engine::Vec2(unit * random(look.slowest.x, look.fastest.x),
                                 unit * random(look.slowest.y, look.fastest.y));
    mote.phase = random(0, 1);
    mote.alpha = static_cast<uint8_t>(random(look.faintest, look.brightest));
    if (anywhere) mote.position = engine::Vec2(random(0, area.width), random(0, area.height));
}

void Weather::advance(float dt, const engine::Vec2& camera) {
    time += dt;
    // Half the camera's movement: the motes hang behind the play, in front of the scenery.
    const engine::Vec2 drift = cameraKnown ? (camera - lastCamera) * 0.5f : engine::Vec2::ZERO;
    // The first call only records the camera; without cameraKnown the distance from the origin
    // would count as one huge movement.
    lastCamera = camera;
    cameraKnown = true;
    // Room for the largest mote plus its swing, so wrapping happens outside the screen. Embers
    // with a unit of 32 get 2 * 2 + 32 * 0.25 = 12 points.
    const float margin = artPixel * std::max(look.largest.width, look.largest.height) + unit * look.sway;
    for (Mote& mote : motes) {
        // Drift is subtracted, so a camera moving right pushes the motes left.
        mote.position += mote.velocity * dt - drift;
        bool acrossX = false;
        bool acrossY = false;
        mote.position.x = wrapped(mote.position.x, -margin, area.width + margin, acrossX);
        mote.position.y = wrapped(mote.position.y, -margin, area.height + margin, acrossY);
        // Coming back in along its way, the mote takes a new place across it and a new look.
        const bool mostlyVertical = std::abs(mote.velocity.y) >= std::abs(mote.velocity.x);
        // Crossing a side edge just wraps and keeps the look. The direction was taken before spawn
        // changes the velocity, so the position below still follows the way the mote was
        // travelling; its wrapped coordinate along that way is kept.
        if (mostlyVertical ? acrossY : acrossX) {
            const engine::Vec2 at = mote.position;
            spawn(mote, false);
            mote.position = mostlyVertical ? engine::Vec2(random(0, area.width), at.y)
                                           : engine::Vec2(at.x, random(0, area.height));
        }
    }
}

void Weather::draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) {
    const float opacity = getDisplayedOpacity() / 255.0f;
    for (const Mote& mote : motes) {
        // One sine drives both the sway and the halo's flicker, so they peak together.
        const float swing = std::sin(turn * (mote.phase + time * look.swayTurnsPerSecond));
        // On the art's pixel grid, as every other picture of the game stands.
        const float x = std::round((mote.position.x + look.sway * unit * swing) / artPixel) * artPixel;
        const float y = std::round(mote.position.y / artPixel) * artPixel;
        const float alpha = mote.alpha * opacity;
        const engine::Size& size = mote.size;
        // The halo is 0.15 to 0.45 of the mote's alpha: 30 to 90 for an alpha of 200. It takes the
        // kind's first colour even when the mote has the other.
        if (look.glows) {
            // A pixel-art glow: a faint cross one mote wide reaching a mote beyond each side.
            const engine::Color4B halo(look.colour, static_cast<uint8_t>(alpha * (0.3f + 0.15f * swing)));
            renderer.drawSolidRect(
                engine::Rect(x - size.width * 1.5f, y - size.height / 2, size.width * 3, size.height),
                toWorld, halo);
            renderer.drawSolidRect(
                engine::Rect(x - size.width / 2, y - size.height * 1.5f, size.width, size.height * 3),
                toWorld, halo);
        }
        // Drawn last, so the mote covers the middle where the halo's two bars overlap.
        renderer.drawSolidRect(engine::Rect(x - size.width / 2, y - size.height / 2, size.width, size.height),
                               toWorld, engine::Color4B(mote.colour, static_cast<uint8_t>(alpha)));
    }
}
