/*
 * Starts a catalogue level without its information card, passes the move to the background on to a
 * level, and describes the running level as a JSON member. The report is put together from small
 * helpers that each return a finished piece of text. Optional pieces bring their own leading
 * comma, so leaving one out still gives valid JSON.
 */
#include "level/LevelLaunch.h"

#include <cstdio>

#include "engine/scene/Scene.h"
#include "level/BootLoading.h"
#include "level/GameScene.h"
#include "objects/Player.h"

namespace {

const char* outcomeName(GameScene::OutcomeEnum outcome) {
    switch (outcome) {
        case GameScene::OutcomeEnum::WON:
            return "won";
        case GameScene::OutcomeEnum::LOST:
            return "lost";
        default:
            return "playing";
    }
}

// Fixed decimals keep reports of the same run byte for byte identical.
std::string number(double value) {
    // Rounded to three places, so 12.34567 becomes 12.346; snprintf cuts off what would not fit
    // the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string pair(int first, int second) {
    return "[" + std::to_string(first) + ", " + std::to_string(second) + "]";
}

std::string playerMember(const Player* player) {
    // Without a player the member is still written, as a JSON null, so a reader finds the key in
    // each level report.
    if (player == nullptr) return "null";
    return "{\"figure\": " + std::to_string(player->getId()) + ", \"x\": " + number(player->getPositionX()) +
           ", \"y\": " + number(player->getPositionY()) + ", \"life\": " + std::to_string(player->getLife()) +
           ", \"jumpState\": " + std::to_string(player->getJumpState()) + "}";
}

// The map file a level plays from (--level-file), as a JSON string; nothing for a catalogue level.
std::string fileMember(const std::string& path) {
    if (path.empty()) return {};
    std::string text;
    for (const char c : path) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            text += escaped;
        } else {
            text += c;
        }
    }
    return ", \"file\": \"" + text + "\"";
}

// Left out for a level without secrets.
std::string secretsMember(const GameScene& level) {
    if (level.getSecretsTotal() == 0) return {};
    return ", \"secrets\": {\"found\": " + std::to_string(level.getSecretsFound()) +
           ", \"total\": " + std::to_string(level.getSecretsTotal()) + "}";
}

}  // namespace

engine::Scene* createLevelSceneDirectly(int world, int level, std::string& error) {
    loadBootContent();
    engine::Scene* scene = GameScene::createScene(world, level, false, &error);
    if (scene == nullptr) return nullptr;
    auto* layer = static_cast<GameScene*>(scene->getChildByTag(GameScene::levelTag));
    // Hands over as a closing information card would, so the level plays without one being shown.
    layer->resumeSceneCallback(GameScene::START_AFTER_LEVEL_INFO);
    return scene;
}

void levelDidEnterBackground(engine::Node* levelLayer) {
    // The cast gives null for a null node as well as for a node of another type, and both are
    // ignored.
    if (auto* level = dynamic_cast<GameScene*>(levelLayer)) level->applicationDidEnterBackground();
}

std::string levelReportMembers() {
    const GameScene* level = GameScene::getRunningLevel();
    if (level == nullptr) return {};
    return "\"level\": {\"world\": " + std::to_string(level->getWorldID()) +
           ", \"level\": " + std::to_string(level->getLevelID()) + ", \"outcome\": \"" +
           outcomeName(level->getOutcome()) + "\", \"paused\": " + (level->isPaused() ? "true" : "false") +
           ", \"elapsed\": " + number(level->getElapsedTime()) +
           ", \"player\": " + playerMember(level->getPlayer()) +
           ", \"coins\": " + pair(level->getCoinsCollected(), level->getCoinsTotal()) +
           ", \"enemies\": " + pair(level->getEnemiesKilled(), level->getEnemiesTotal()) +
           secretsMember(*level) + fileMember(level->getLevelFile()) + "}";
}
