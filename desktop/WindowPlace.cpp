/*
 * Moves the window's place between the settings store and a WindowPlace, and fits it to the
 * displays. Loading checks only the size limits; whether the position still lies on a display is
 * settled by fitToDisplays, which works on plain rectangles such as those from usableDisplayAreas.
 */
#include "WindowPlace.h"

#include <algorithm>

#include "Options.h"
#include "engine/platform/SettingsStore.h"

namespace leapling {

namespace {

constexpr const char* WIDTH_KEY = "window_width";
constexpr const char* HEIGHT_KEY = "window_height";
constexpr const char* X_KEY = "window_x";
constexpr const char* Y_KEY = "window_y";
constexpr const char* FULLSCREEN_KEY = "window_fullscreen";

// The right and bottom edges are excluded, so a point where two displays meet belongs to one of
// them.
bool contains(const SDL_Rect& area, const SDL_Point& point) {
    return point.x >= area.x && point.x < area.x + area.w && point.y >= area.y && point.y < area.y + area.h;
}

}  // namespace

WindowPlace loadWindowPlace(engine::SettingsStore& store) {
    WindowPlace place;
    const int width = store.getIntegerForKey(WIDTH_KEY, place.width);
    const int height = store.getIntegerForKey(HEIGHT_KEY, place.height);
    // Width and height stand or fall together: a stored 0 x 900 gives the default 1280 x 720.
    if (width >= 1 && height >= 1 && width <= MAX_WINDOW_SIDE && height <= MAX_WINDOW_SIDE) {
        place.width = width;
        place.height = height;
    }
    // Half a position is no use, so both keys must be present.
    if (store.hasKey(X_KEY) && store.hasKey(Y_KEY))
        place.position = SDL_Point{store.getIntegerForKey(X_KEY), store.getIntegerForKey(Y_KEY)};
    place.fullscreen = store.getBoolForKey(FULLSCREEN_KEY, false);
    return place;
}

void saveWindowPlace(engine::SettingsStore& store, const WindowPlace& place) {
    std::vector<engine::SettingsStore::Entry> entries = {
        {WIDTH_KEY, place.width}, {HEIGHT_KEY, place.height}, {FULLSCREEN_KEY, place.fullscreen}};
    if (place.position) {
        entries.push_back({X_KEY, place.position->x});
        entries.push_back({Y_KEY, place.position->y});
    }
    store.setValues(entries);
}

WindowPlace fitToDisplays(WindowPlace place, const std::vector<SDL_Rect>& displays) {
    if (displays.empty()) return place;
    const SDL_Rect* display = &displays.front();
    if (place.position) {
        // The window's middle decides where it stands, as a window manager sees it.
        const SDL_Point middle{place.position->x + place.width / 2, place.position->y + place.height / 2};
        const auto on = std::find_if(displays.begin(), displays.end(),
                                     [&middle](const SDL_Rect& area) { return contains(area, middle); });
        if (on == displays.end())
            place.position.reset();
        else
            display = &*on;
    }
    // Shrinking comes first: std::clamp below needs its upper bound not to be under its lower one.
    place.width = std::min(place.width, display->w);
    place.height = std::min(place.height, display->h);
    if (place.position) {
        // On a 1920 x 1040 area at 0,0, a 1280 x 720 window at 1000,500 moves to 640,320.
        place.position->x = std::clamp(place.position->x, display->x, display->x + display->w - place.width);
        place.position->y = std::clamp(place.position->y, display->y, display->y + display->h - place.height);
    }
    return place;
}

std::vector<SDL_Rect> usableDisplayAreas() {
    std::vector<SDL_Rect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect area;
        // Displays that cannot be queried are left out, so the list may be empty.
        if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0) areas.push_back(area);
    }
    return areas;
}

}  // namespace leapling
