/*
 * Chooses which message about the store is due, logs it and lays it over the screen.
 * showSaveNotice compares the store's state with the flags in shown(), marks the message as given
 * and passes its text to display, which builds the band and sets it as the director's overlay. One
 * call gives at most one message, so a pending recovery notice waits for a later call when the
 * warning goes first.
 */
#include "progress/SaveNotice.h"

#include <algorithm>
#include <string>

#include "config/Constants.h"
#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "util/Utility.h"

namespace {

constexpr float SHOWN_SECONDS = 6;

struct Shown {
    bool warning = false;
    bool recovery = false;
};

Shown& shown() {
    static Shown instance;
    return instance;
}

// None shares the general failure text with WriteFailed, so a key comes back for every problem.
const char* textKey(engine::SaveProblem problem) {
    switch (problem) {
        case engine::SaveProblem::NotWritable:
            return "save_not_writable";
        case engine::SaveProblem::DiskFull:
            return "save_disk_full";
        case engine::SaveProblem::NewerVersion:
            return "save_newer_version";
        case engine::SaveProblem::Unusable:
            return "save_unusable";
        case engine::SaveProblem::None:
        case engine::SaveProblem::WriteFailed:
            break;
    }
    return "save_failed";
}

// A dark band across the top of the screen with the text centred on it.
void display(const std::string& text) {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // A quarter of the offset, but at least 12: an offset of 100 gives 25, one of 40 gives 12.
    const float size = static_cast<float>(std::max(12, Constants::getOffset() / 4));
    // Light on the dark band, whatever colour the menus' texts have.
    engine::Label* label =
        Utility::addLabel(text, Constants::getInstance().font1, size, engine::Color4B(255, 255, 255, 255));
    if (label == nullptr) return;
    // Wrapped, so a long sentence on a small screen stays on it.
    label->setMaxLineWidth(0.9f * visible.width);
    label->setAlignment(engine::TextHAlignment::CENTER);
    // Measured after the wrap width is set, since wrapping changes the height the band has to
    // cover.
    const engine::Size box = label->getContentSize();
    const float height = box.height + size;
    // Side by side in a plain node: the band's black would tint a child.
    engine::Node* notice = engine::Node::create();
    engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), visible.width, height);
    // The band's lower edge: with 600 visible and a height of 60 it sits 540 above the origin.
    notice->setPosition(origin.x, origin.y + visible.height - height);
    label->setPosition((visible.width - box.width) / 2, size / 2);
    notice->addChild(band);
    notice->addChild(label);
    notice->runAction(engine::Sequence::create({engine::DelayTime::create(SHOWN_SECONDS), engine::Hide::create()}));
    director.setOverlay(notice);
}

}  // namespace

void showSaveNotice(const engine::SettingsStore& store) {
    Shown& state = shown();
    std::string text;
    if (!store.isSaving() && !state.warning) {
        state.warning = true;
        // The flag is already set, so a message whose label cannot be made is not tried again,
        // though it still reaches the log.
        text = Localization::getLocalizedString(textKey(store.saveProblem()));
    } else if (store.recoveredRecords() >= 0 && !state.recovery) {
        // Zero passes the test as well, so a recovery that brought back no records is also
        // reported.
        state.recovery = true;
        text = Localization::getLocalizedString("save_recovered", std::to_string(store.recoveredRecords()));
    }
    if (text.empty()) return;
    engine::log("progress", text);
    display(text);
}

void resetSaveNotice() { shown() = Shown(); }
