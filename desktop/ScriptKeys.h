#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace leapling {

// Key names of input scripts. KEY_NONE / "" for anything without a name.
engine::KeyCode keyForScriptName(const std::string& name);
std::string scriptNameOfKey(engine::KeyCode key);

}  // namespace leapling
