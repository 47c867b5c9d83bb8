// Reading json/gameconfig.json into GameConfig's members.
#include <map>

#include "config/GameConfig.h"
#include "config/Json.h"

namespace {

using SectionParser = void (GameConfig::*)(const JsonNode&);

// Copies the member's string into target when it is one (the default stays otherwise).
void readString(const JsonNode& value, std::string& target) {
    // asString has already reported a value of another type, so the old value can stay without a
    // further message.
    if (auto text = value.asString()) target = *text;
}

void readInt(const JsonNode& value, int& target) {
    if (auto number = value.asInt()) target = *number;
}

}  // namespace

// Hands each top-level member to the parser registered for its name; a name outside the table is
// skipped without a report. When the file is missing or invalid, the root is an absent node, the
// visit does nothing and the defaults stay.
void GameConfig::parseGameConfigJSON() {
    // Keys must match the file letter for letter, "ressources" included. The table is built once
    // and holds no object; the call below binds the entry to this one.
    static const std::map<std::string, SectionParser> sections = {
        {"ui", &GameConfig::parseUi},
        {"sharing", &GameConfig::parseSharing},
        {"controls", &GameConfig::parseControls},
        {"gameplay", &GameConfig::parseGameplay},
        {"ressources", &GameConfig::parseResources},
        {"localization", &GameConfig::parseLocalizationList},
        {"sprite_resolution", &GameConfig::parseSpriteResolutions},
        {"device_orientation", &GameConfig::parseOrientation},
    };
    // The nodes given to the section parsers point into this document, so it has to live until the
    // visit ends.
    JsonDocument document = parseJSON("json/gameconfig.json");
    // Members are visited in file order and a repeated member is processed again.
    document.root().forEachMember([&](const std::string& name, const JsonNode& value) {
        auto section = sections.find(name);
        if (section != sections.end()) (this->*section->second)(value);
    });
}

void GameConfig::parseUi(const JsonNode& ui) {
    ui.forEachMember([&](const std::string& name, const JsonNode& value) {
        if (name == "color") parseUiColors(value);
        if (name == "animations") parseUiAnimations(value);
        if (name == "mainscene") parseUiMainScene(value);
    });
}

void GameConfig::parseUiColors(const JsonNode& colors) {
    colors.forEachMember([&](const std::string& name, const JsonNode& value) {
        if (name == "player_crash_rectangle") readString(value, _playerCrashRectangleColor);
        if (name == "background") readString(value, _backgroundColor);
        if (name == "text") readString(value, _textColor);
    });
}

void GameConfig::parseUiAnimations(const JsonNode& animations) {
    animations.forEachMember([&](const std::string& name, const JsonNode& value) {
        if (name == "level_info_popup") readInt(value, _levelInfoPopupAnimation);
        if (name == "mainscene") readInt(value, _mainSceneAnimation);
    });
}

void GameConfig::parseUiMainScene(const JsonNode& mainscene) {
    mainscene.forEachMember([&](const std::string& name, const JsonNode& value) {
        if (name == "tilemap") readString(value, _mainScene.tilemap);
        if (name == "title") readString(value, _mainScene.title);
        if (name == "font_color") readString(value, _mainScene.font_color);
        // Appends, so a repeated "backgrounds" adds to the list, while a repeated string member
        // overwrites.
        if (name == "backgrounds") value.appendStrings(_mainScene.backgrounds);
    });
}

// "android" is used whenever it exists, even if it is empty; "default" only stands in when it is
// absent. With neither, the node is absent and no target is added.
void GameConfig::parseSharing(const JsonNode& sharing) {
    if (!sharing.expectObject()) return;
    JsonNode platform = sharing.member("android");
    if (!platform.exists()) platform = sharing.member("default");
    platform.forEachMember([&](const std::string&, const JsonNode& target) {
        if (!target.expectObject()) return;
        // All three are read before the test below, so one run reports every missing member of the
        // entry.
        auto title = target.requireString("title");
        auto icon = target.requireString("icon");
        auto url = target.requireString("url");
        // A button without its title, icon or address cannot work: leave it out.
        if (!title || !icon || !url) return;
        // Without a usable reward the record holds -1, which keeps "none given" apart from a
        // reward of 0.
        _sharingTargets.push_back({*title, *icon, *url, target.getInt("reward", -1)});
    });
}

void GameConfig::parseControls(const JsonNode& controlsNode) {
    controlsNode.forEachMember([&](const std::string& name, const JsonNode& control) {
        if (!control.expectObject()) return;
        // Without a type the control has no action; an unknown name already means that.
        auto type = control.requireString("type");
        if (!type) return;
        // Replaces the whole record of a repeated name, so a sprite given only by the earlier
        // entry is lost.
        _controls[name] = {*type, control.getString("sprite"), controlActionNamed(*type)};
    });
}

// Each number falls back on its own: {"player_life": 5} gives 5, 20 and 2. A repeated section
// resets what it leaves out to these defaults, not to the earlier section's values.
void GameConfig::parseGameplay(const JsonNode& gameplayNode) {
    if (!gameplayNode.expectObject()) return;
    _gameplay.player_life = gameplayNode.getInt("player_life", 3);
    _gameplay.revive_start_cash = gameplayNode.getInt("revive_start_cash", 20);
    _gameplay.revive_multiply = gameplayNode.getInt("revive_multiply", 2);
}

void GameConfig::parseResources(const JsonNode& resources) {
    resources.forEachMember([&](const std::string& name, const JsonNode& group) {
        std::map<std::string, std::string>* target = name == "sprites" ? &_sprites
                                                     : name == "fonts" ? &_fonts
                                                     : name == "audio" ? &_audio
                                                                       : nullptr;
        if (!target) return;
        group.forEachMember([&](const std::string& key, const JsonNode& value) {
            // The last string under a repeated key wins, unlike the language texts, where the
            // first one does.
            if (auto text = value.asString()) (*target)[key] = *text;
        });
    });
}

// File order matters: the first language listed is the fallback when the device's language is not
// in the list.
void GameConfig::parseLocalizationList(const JsonNode& list) { list.appendStrings(_localizationLanguages); }

void GameConfig::parseSpriteResolutions(const JsonNode& resolutions) {
    resolutions.forEachMember([&](const std::string& name, const JsonNode& entry) {
        if (!entry.expectObject()) return;
        // A side that is absent or no integer becomes 0 and the entry is still added: {"width":
        // 480} gives 480 by 0.
        engine::Size size(static_cast<float>(entry.getInt("width", 0)),
                          static_cast<float>(entry.getInt("height", 0)));
        _spriteResolutions.push_back({name, size});
    });
}

// Takes whatever string the file gives, without checking it against known orientations.
void GameConfig::parseOrientation(const JsonNode& orientation) {
    readString(orientation, _deviceOrientation);
}
