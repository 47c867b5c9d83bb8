#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

// Light weather over the visible screen, drawn as a few dozen small solid rectangles: embers
// rising in the caves, wind streaks in the sky, drizzle or ash at the castle. Each mote crosses
// the screen and comes back in at the far edge somewhere else, so the count never changes and
// nothing is allocated after creation. The motes draw from the weather's own generator with a
// fixed seed, never from the game's, so the same run gives the same weather and play never
// depends on it. Moving the camera drifts the motes a little, so they seem to hang in the air
// between the background and the play instead of sticking to the glass.
class Weather : public engine::Node {
public:
    struct Mote {
        engine::Vec2 position;  // in the node's space: (0, 0) is the screen's bottom-left corner
        engine::Vec2 velocity;  // points per second
        engine::Size size;
        float phase = 0;  // of its sway and flicker, in turns
        engine::Color3B colour;
        uint8_t alpha = 255;
    };

    // True for "embers", "wind", "drizzle" and "ash".
    static bool isKind(const std::string& kind);
    // Weather of `kind` over a screen of `visible` points with a tile unit of `unit` points; null
    // for another kind.
    static Weather* create(const std::string& kind, const engine::Size& visible, float unit);

    // Moves the motes on by dt seconds; `camera` is where the view stands in the level, whose
    // change since the last call drifts them.
    void advance(float dt, const engine::Vec2& camera);
    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override;

    const std::vector<Mote>& getMotes() const { return motes; }
    const std::string& getKind() const { return kind; }

    // How a kind looks: sizes in the art's pixels (a sixteenth of a tile unit), speeds and sway
    // in tile units (per second).
    struct Look {
        float perTile;  // motes per square tile unit of screen
        int most;       // never more than this many
        engine::Size smallest, largest;
        engine::Vec2 slowest, fastest;  // each component drawn between the two
        float sway;                     // sideways swing
        float swayTurnsPerSecond;
        engine::Color3B colour, otherColour;  // each mote has one of the two
        uint8_t faintest, brightest;
        bool glows;  // a faint cross of light around it, pulsing with the sway
    };

protected:
    Weather() = default;

private:
    bool init(const std::string& kind, const engine::Size& visible, float unit);
    float random(float low, float high);
    // v to the nearest whole art pixel, at least one: the weather keeps the art's pixel scale.
    float snapped(float v) const;
    void spawn(Mote& mote, bool anywhere);

    std::string kind;
    Look look{};
    engine::Size area;
    float unit = 1;
    float artPixel = 1;
    std::vector<Mote> motes;
    uint32_t state = 0;
    engine::Vec2 lastCamera;
    bool cameraKnown = false;
    float time = 0;
};
