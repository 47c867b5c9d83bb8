#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a running scene graph; its content size is the visible size.
class Scene : public Node {
public:
    static Scene* create();

protected:
    bool init() override;
};

}  // namespace engine
