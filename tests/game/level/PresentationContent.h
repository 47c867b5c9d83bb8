#pragma once

#include <string>
#include <vector>

#include "support/TestSupport.h"

// The presentation fixture (tests/fixtures/presentation: HUD and control frames, parallax images,
// fonts of the shipped resources, a map with tutorial hints) over the game fixture's characters.
inline std::vector<std::string> presentationSearchPaths() {
    return {testing_support::fixture("presentation"), testing_support::fixture("game"), LEAPLING_RESOURCES};
}
