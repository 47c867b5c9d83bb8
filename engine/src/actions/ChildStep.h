#pragma once

#include <algorithm>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Gives a composite's child the part of `budget` it still needs, so that time left over when a
// child ends flows on to the next one within the same frame. True when the child has finished.
inline bool stepChild(FiniteTimeAction& child, float& childElapsed, float& budget) {
    const float slice = std::min(budget, std::max(0.0f, child.getDuration() - childElapsed));
    child.step(slice);
    childElapsed += slice;
    budget -= slice;
    return child.isDone();
}

// Retains a composite's children; false when one of them is missing (its create() failed).
template <typename Actions>
bool retainChildren(const Actions& actions, ChildActions& children) {
    for (FiniteTimeAction* action : actions) {
        if (!action) return false;
        children.add(action);
    }
    return true;
}

}  // namespace engine
