#pragma once

namespace engine {

// Intrusive reference count. A new object starts with one reference owned by its creator;
// autorelease() hands that reference to the pool, which drops it at the end of the frame.
// Containers (a parent node, an action, RefPtr) retain what they keep.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

private:
    unsigned _referenceCount = 1;
};

// Objects handed to autorelease() since the last drain. The director drains it once per frame;
// tests may drain it themselves.
class AutoreleasePool {
public:
    static void add(Ref* object);
    static void drain();
    static bool contains(const Ref* object);
};

}  // namespace engine
