#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
class Label;
}  // namespace engine

// Watches a played map file: four times a second it looks at the file's time and size, and
// when they change it reloads the level (level/LevelFile). It shows, small under the HUD's bar, the
// file, the restart choice (Tab switches it) and, after a save that does not load, why.
class MapWatch : public engine::Node {
public:
    static MapWatch* create(const std::string& path);
    void update(float dt) override;

    // Looks at the file now; reloads when it changed since the last look.
    void poll();
    // What the status line says (also without a font to show it in).
    const std::string& getStatusText() const { return _text; }

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const std::string& path);
    bool initWithPath(const std::string& path);
    void showStatus(const std::string& problem);
    // Places the line under the level's HUD bar, on a dark strip so it reads over clouds too.
    void layOut();

    std::string _path;
    Stamp _seen;
    int _frames = 0;
    std::string _problem;
    std::string _text;
    engine::Label* _status = nullptr;
    engine::DrawNode* _backing = nullptr;
    engine::Size _laidOutFor;
};
