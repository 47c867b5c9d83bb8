#pragma once

#include <string>

namespace leapling {

// --preview FILE: the running level whole as a PNG; "" or what went wrong.
std::string writeLevelPreview(const std::string& pngFile);

}  // namespace leapling
