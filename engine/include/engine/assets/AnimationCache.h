/*
 * Maps names to animations, holding a counted reference to each, so an entry keeps its animation
 * alive even after other holders have released theirs.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/assets/Animation.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache& getInstance();
    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;  // null when unknown
    void removeAnimation(const std::string& name);
    void removeAll();

private:
    std::map<std::string, RefPtr<Animation>> _animations;
};

}  // namespace engine
