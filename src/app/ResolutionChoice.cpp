/*
 * Matches the screen's long side, as the orientation defines it, against the configured sprite
 * sizes.
 */
#include "app/ResolutionChoice.h"

ResolutionChoice chooseResolution(const std::vector<SpriteResolutionConfig>& entries,
                                  const std::string& orientation, const engine::Size& screen) {
    bool portrait = orientation == "portrait";
    ResolutionChoice choice;
    choice.policy = portrait ? engine::ResolutionPolicy::FIXED_WIDTH : engine::ResolutionPolicy::FIXED_HEIGHT;
    double reference = portrait ? screen.height : screen.width;
    for (const SpriteResolutionConfig& entry : entries) {
        // Stored before the test, so the last entry remains when none is long enough, and an empty
        // list leaves the defaults. With widths 1000 and 2000, a screen 1100 wide takes the first
        // (1200 reaches it) and one 1300 wide the second.
        choice.size = entry.size;
        choice.folder = entry.name;
        double length = portrait ? entry.size.height : entry.size.width;
        if (length * 1.2 >= reference) break;
    }
    return choice;
}
