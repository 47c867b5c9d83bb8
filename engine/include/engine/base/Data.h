/*
 * Wraps a byte vector that the object owns, so copying a Data copies its bytes.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An owning byte buffer.
class Data {
public:
    Data() = default;
    explicit Data(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}
    // Copies size bytes, so the source may be freed afterwards.
    Data(const void* bytes, size_t size)
        : _bytes(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size) {}

    const uint8_t* getBytes() const { return _bytes.data(); }
    size_t getSize() const { return _bytes.size(); }
    // There is no null state apart from zero length.
    bool isNull() const { return _bytes.empty(); }
    const std::vector<uint8_t>& bytes() const { return _bytes; }
    // Resizing through this reference can invalidate a pointer taken earlier from getBytes().
    std::vector<uint8_t>& bytes() { return _bytes; }
    bool operator==(const Data&) const = default;

private:
    std::vector<uint8_t> _bytes;
};

}  // namespace engine
