/*
 * Ties a reference count to scope: construction from a pointer or a copy retains, destruction
 * releases, and a move passes the reference on without touching the count.
 */
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Owning smart pointer over Ref's intrusive count.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Adds a reference of its own; the creator's first one still has to be released or
    // autoreleased.
    RefPtr(T* object) : _object(object) { if (_object) _object->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    // Taking the argument by value covers copy and move; after the swap it releases the old object
    // on destruction.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    void reset() {
        // The member is cleared before release(), so a destructor that reaches back here finds
        // null and cannot release twice.
        if (_object) std::exchange(_object, nullptr)->release();
    }
    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const RefPtr& other) const { return _object == other._object; }
    bool operator==(const T* other) const { return _object == other; }

private:
    T* _object = nullptr;
};

}  // namespace engine
