/*
 * Watches the map file being played and asks for a reload when its time, size or presence changes,
 * with a status text under the HUD's bar. The frame update drives both the polling and the layout,
 * while the Tab key switches where a reload puts the player. That choice is kept outside this
 * node, so it outlives the scene, and this watch with it, when a reload succeeds. A failed reload
 * leaves both in place and shows the reason.
 */
#include "level/MapWatch.h"

#include "config/Constants.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "level/GameScene.h"
#include "level/HUD.h"
#include "level/LevelFile.h"
#include "util/Utility.h"

namespace {

constexpr int pollFrames = 15;  // a quarter of a second: a save shows within a second

const char* restartText(LevelFileRestart restart) {
    return restart == LevelFileRestart::AT_START ? "a save restarts at the start"
                                                 : "a save restarts where the player is";
}

}  // namespace

MapWatch* MapWatch::create(const std::string& path) {
    auto* watch = new MapWatch();
    if (!watch->initWithPath(path)) {
        delete watch;
        return nullptr;
    }
    watch->autorelease();
    return watch;
}

// Uses the error_code overloads, so a file that vanishes between the two queries gives a stamp
// with exists false instead of an exception.
MapWatch::Stamp MapWatch::stampOf(const std::string& path) {
    std::error_code error;
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(path, error);
    if (error) return stamp;
    stamp.size = std::filesystem::file_size(path, error);
    stamp.exists = !error;
    return stamp;
}

bool MapWatch::initWithPath(const std::string& path) {
    if (!Node::init()) return false;
    _path = path;
    // The state at the start is the baseline; without it the first poll would take the unchanged
    // file for a new save.
    _seen = stampOf(path);
    const float size = static_cast<float>(Constants::getOffset()) / 6;
    _status = Utility::addLabel(" ", Constants::getInstance().subtitleFont, size,
                                engine::Color4B(255, 255, 255, 255));
    // The backing is made only together with the label, so a null check on the label covers both.
    // It is added first to be drawn behind the text.
    if (_status != nullptr) {
        _status->setAnchorPoint(engine::Vec2(0, 1));
        _backing = engine::DrawNode::create();
        addChild(_backing);
        addChild(_status);
    }
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode key) {
        if (key != engine::KeyCode::KEY_TAB) return;
        setLevelFileRestart(levelFileRestart() == LevelFileRestart::AT_START ? LevelFileRestart::AT_PLAYER
                                                                             : LevelFileRestart::AT_START);
        // Passes the present problem on again, so switching the mode does not wipe a load error
        // that still holds.
        showStatus(_problem);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, this);
    // The node has no parent yet, so this first layout finds no HUD and update repeats it once the
    // level can be found.
    showStatus("");
    scheduleUpdate();
    return true;
}

void MapWatch::update(float) {
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    // The HUD is built again for a new window size, and its bar with it.
    if (screen.width != _laidOutFor.width || screen.height != _laidOutFor.height) layOut();
    // Polls on frames 15, 30, 45 and so on, which spares the file system a query each frame.
    if (++_frames % pollFrames == 0) poll();
}

void MapWatch::poll() {
    const Stamp now = stampOf(_path);
    if (now == _seen) return;
    // Remembered before the reload is tried, so a file that does not load is reported once and not
    // read again until it changes.
    _seen = now;
    std::string error;
    // A missing file is a save in progress or a mistake: either way the level plays on.
    if (!now.exists) {
        showStatus(_path + ": not found");
    } else if (!reloadLevelFile(levelFileRestart(), error)) {
        showStatus(error);
    }
}

void MapWatch::showStatus(const std::string& problem) {
    _problem = problem;
    _text = std::filesystem::path(_path).filename().string() + ": " + restartText(levelFileRestart()) +
            " (Tab switches)";
    if (!problem.empty()) _text += "\nnot loaded: " + problem;
    if (_status == nullptr) return;
    _status->setTextColor(problem.empty() ? engine::Color4B(255, 255, 255, 255)
                                          : engine::Color4B(255, 90, 90, 255));
    layOut();
}

void MapWatch::layOut() {
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    if (_status == nullptr) return;
    const GameScene* level = nullptr;
    if (getParent() != nullptr)
        level = dynamic_cast<const GameScene*>(getParent()->getChildByTag(GameScene::levelTag));
    // The level is looked up through the shared parent on each layout, as this node is its sibling
    // in the scene and keeps no pointer to it.
    const HUD* hud = level != nullptr ? level->getHUD() : nullptr;
    // Until it stands in the level's scene, it is laid out again on the next frame.
    _laidOutFor = hud != nullptr ? screen : engine::Size();
    const float bar = hud != nullptr ? hud->getBarHeight() : 0;
    // Distances follow the screen width: at 1000 units the margin is 20, the text may be 960 wide,
    // and the backing reaches 5 beyond it on each side.
    const float margin = 0.02f * screen.width;
    Utility::setTextWithin(_status, _text, screen.width - 2 * margin);
    const engine::Vec2 topLeft(margin, screen.height - bar - 0.5f * margin);
    _status->setPosition(topLeft);
    const engine::Size size = _status->getContentSize();
    const float pad = 0.25f * margin;
    // Drawn shapes stay in the node until cleared, so without this the old translucent rectangles
    // would pile up and darken.
    _backing->clear();
    _backing->drawSolidRect(engine::Vec2(topLeft.x - pad, topLeft.y - size.height - pad),
                            engine::Vec2(topLeft.x + size.width + pad, topLeft.y + pad),
                            engine::Color4F(0, 0, 0, 0.45f));
}
