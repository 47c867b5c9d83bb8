#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Data.h"

// The blob layout of the stored unlock and star tables: each entry a 32-bit little-endian
// signed integer, in order, with no header, count or terminator.

engine::Data encodeRecord(const std::vector<int32_t>& entries);

// Copies the blob's whole 32-bit values over the first entries of the table. Trailing bytes
// that do not make a whole value are ignored, and values beyond the table's size are dropped
// (a catalogue that lost levels since the record was written): the table never grows.
void decodeRecordInto(const engine::Data& blob, std::vector<int32_t>& entries);
