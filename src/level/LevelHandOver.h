#pragma once

#include <cstdint>

// What a popup over a level may ask of it: to take control back, and whether it has started.
// The level implements it; popups know the level only through it.
class LevelHandOver {
public:
    // Why a popup hands control back.
    enum ResumeTypeEnum : int32_t {
        REVIVE_BOUGHT = 0,
        RESUME_AFTER_PAUSE = 1,
        GAME_OVER = 2,
        START_AFTER_LEVEL_INFO = 3,
    };

    virtual void resumeSceneCallback(ResumeTypeEnum type) = 0;
    // True once the level runs its frame steps (it may have been paused since).
    virtual bool hasStarted() const = 0;

protected:
    ~LevelHandOver() = default;
};
