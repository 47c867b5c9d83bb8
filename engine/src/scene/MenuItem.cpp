#include "engine/scene/Menu.h"

namespace engine {

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may drop the last reference to this item or replace its own callback.
    RefPtr<MenuItem> keepAlive(this);
    Callback callback = _callback;
    callback(this);
}

void MenuItem::selected() { _selected = true; }

void MenuItem::unselected() { _selected = false; }

void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

Rect MenuItem::rect() const { return getBoundingBox(); }

}  // namespace engine
