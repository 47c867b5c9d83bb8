/*
 * Holds a run of sprite frames with one shared delay and a loop count, from which the playing time
 * is worked out. The private constructor leaves the static factory as the way to make one, and
 * counted references keep the frames alive.
 */
#pragma once

#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Frames shown for `delayPerUnit` seconds each, `loops` times.
class Animation : public Ref {
public:
    // Null entries (frames the cache did not have) are left out.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    unsigned getLoops() const { return _loops; }
    void setLoops(unsigned loops) { _loops = loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    // Worked out on each call, so both setters show at once: 4 frames at 0.1 s with 2 loops give
    // about 0.8 s. No frames or zero loops give 0.
    float getDuration() const {
        return _delayPerUnit * static_cast<float>(_frames.size()) * static_cast<float>(_loops);
    }

private:
    Animation() = default;
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerUnit = 0.1f;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace engine
