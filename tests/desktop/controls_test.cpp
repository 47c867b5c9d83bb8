// The controls' record in the store and the rule that a key or button does one action only.
#include <gtest/gtest.h>

#include "Controls.h"
#include "engine/base/Data.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestSupport.h"

namespace {

using engine::InputAction;
using leapling::Controls;

TEST(Controls, AKeyOrButtonBoundToAnActionLeavesEveryOther) {
    Controls controls = Controls::defaults();
    // Binding replaces the action's whole key list and takes the key from its former owner: LEFT
    // keeps just the arrow, and W, which jumped before, does nothing.
    controls.bindKey(InputAction::JUMP, SDL_SCANCODE_A);  // A walked left
    EXPECT_EQ(controls.actionForKey(SDL_SCANCODE_A), InputAction::JUMP);
    EXPECT_EQ(controls.keys[static_cast<size_t>(InputAction::LEFT)],
              std::vector<SDL_Scancode>{SDL_SCANCODE_LEFT});
    EXPECT_FALSE(controls.actionForKey(SDL_SCANCODE_W).has_value()) << "the jump's old keys are free";
    controls.bindButton(InputAction::PAUSE, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(controls.actionForButton(SDL_CONTROLLER_BUTTON_X), InputAction::PAUSE);
    // Taking X leaves Y with its default action.
    EXPECT_EQ(controls.actionForButton(SDL_CONTROLLER_BUTTON_Y), InputAction::EXTRA);
}

TEST(Controls, TheStoredRecordReadsBackAndABadOneGivesTheDefaults) {
    testing_support::TempDir dir;
    engine::SettingsStore store(dir.file("settings.db"));
    // An empty store counts as no record.
    EXPECT_EQ(leapling::loadControls(store), Controls::defaults());
    Controls changed = Controls::defaults();
    changed.bindKey(InputAction::EXTRA, SDL_SCANCODE_LSHIFT);
    changed.bindButton(InputAction::JUMP, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    ASSERT_TRUE(leapling::saveControls(store, changed));
    EXPECT_EQ(leapling::loadControls(store), changed);

    // The damaged records start from valid bytes, so each one differs from a readable record in
    // one respect.
    const std::vector<uint8_t> good = store.getDataForKey("controls").bytes();
    std::vector<uint8_t> shortened(good.begin(), good.end() - 4), otherVersion = good, outOfRange = good;
    otherVersion[0] = 9;
    outOfRange[4] = 0xff;  // the first key slot: no such scancode; that slot is left empty
    outOfRange[5] = 0xff;
    // A wrong length or a wrong first byte makes the whole record unusable.
    for (const auto& bytes : {shortened, otherVersion}) {
        store.setDataForKey("controls", engine::Data(bytes));
        EXPECT_EQ(leapling::loadControls(store), Controls::defaults());
    }
    store.setDataForKey("controls", engine::Data(outOfRange));
    const Controls read = leapling::loadControls(store);
    // LEFT has two default keys, A and the arrow, and `changed` did not touch them. One key left
    // shows that a bad slot costs that slot alone and not the record.
    EXPECT_EQ(read.keys[static_cast<size_t>(InputAction::LEFT)].size(), 1u);
}

}  // namespace
