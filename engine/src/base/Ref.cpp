#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {

namespace {

// Never destroyed: objects may be autoreleased from other static destructors at exit.
std::vector<Ref*>& pendingObjects() {
    static auto* objects = new std::vector<Ref*>();
    return *objects;
}

}  // namespace

Ref::~Ref() = default;

void Ref::retain() {
    assert(_referenceCount > 0 && "retain of a destroyed object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release of a destroyed object");
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) { pendingObjects().push_back(object); }

void AutoreleasePool::drain() {
    // Destructors may autorelease further objects: indexing picks those up in the same drain,
    // and the kept capacity spares the frame loop an allocation.
    auto& objects = pendingObjects();
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->release();
    objects.clear();
}

bool AutoreleasePool::contains(const Ref* object) {
    const auto& objects = pendingObjects();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace engine
