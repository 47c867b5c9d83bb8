#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen container node (content size = visible size, anchor ignored).
class Layer : public Node {
public:
    static Layer* create();

protected:
    bool init() override;
};

}  // namespace engine
