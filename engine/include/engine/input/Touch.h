#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger (or the mouse) on the screen. Locations are in points of the design resolution,
// y up, with the origin at the bottom-left of the visible area's origin.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location) : _id(id), _start(location), _previous(location), _location(location) {}

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }
    void moveTo(Vec2 location) { _previous = _location; _location = location; }

private:
    int _id;
    Vec2 _start, _previous, _location;
};

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

}  // namespace engine
