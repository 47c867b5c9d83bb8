// The notice a player gets when progress is not being saved: on screen, in their language, once.
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "progress/Gamedata.h"
#include "support/FailingVfs.h"
#include "support/TestSupport.h"

namespace {

// Finds the notice by type: the text of the first label that is a direct child of the overlay. No
// overlay and an overlay without a label both give an empty string, so a wrong text fails the
// comparison instead of crashing.
std::string noticeText() {
    engine::Node* overlay = engine::Director::getInstance().getOverlay();
    if (overlay == nullptr) return "";
    for (engine::Node* child : overlay->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "";
}

class SaveNoticeTest : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the store is first used, because the cash record below is written for
        // real and asserted.
        failing_vfs::set(failing_vfs::Fault::None);
        application.setCurrentLanguageCode("de");
        engine::FileUtils::getInstance().setSearchPaths({LEAPLING_RESOURCES});
        GameConfig::getInstance().parseWorldJSON();
        engine::SettingsStore::setPath(data.file("settings.db"));
        ASSERT_TRUE(engine::SettingsStore::getInstance().setIntegerForKey(" player_cash", 26));
        engine::SettingsStore::setPath(data.file("settings.db"));  // closed: the next use opens it again
    }
    void TearDown() override { failing_vfs::set(failing_vfs::Fault::None); }

    GameApplication application;
    testing_support::TempDir data;
};

TEST_F(SaveNoticeTest, AStoreThatCannotBeWrittenIsShownOnceWithItsReason) {
    // The fault is in place before Gamedata is first asked for, so the store closed in SetUp is
    // opened again while it is read-only. Reading the 26 still works.
    failing_vfs::Scoped readOnly(failing_vfs::Fault::ReadOnly);
    Gamedata& progress = Gamedata::getInstance();
    progress.loadData();
    EXPECT_EQ(progress.getPlayerTotalCash(), 26) << "the saved progress is still shown";
    EXPECT_EQ(noticeText(), "Der Fortschritt wird nicht gespeichert: Der Speicherordner ist schreibgeschützt.");
    engine::Node* shown = engine::Director::getInstance().getOverlay();
    // The 5 is the cash won: 26 + 5 = 31 in memory below, although nothing can be written.
    progress.finishLevel({0, 0, true, 5, true, true, true, 0});
    // Compares the node itself, not its text: a second notice with the same words on a new overlay
    // would fail here.
    EXPECT_EQ(engine::Director::getInstance().getOverlay(), shown) << "told once, not at every write";
    EXPECT_EQ(progress.getPlayerTotalCash(), 31);
    EXPECT_FALSE(progress.isSaved());
}

TEST_F(SaveNoticeTest, AWriteThatFailsMidGameIsShownWhenItHappens) {
    Gamedata& progress = Gamedata::getInstance();
    progress.loadData();
    // Loading from a working store shows nothing, so the notice checked below can only come from
    // the later write.
    EXPECT_EQ(engine::Director::getInstance().getOverlay(), nullptr);
    // Set after loadData, unlike in the test above: opening and loading go through, and the write
    // made by finishLevel meets the full disk.
    failing_vfs::Scoped full(failing_vfs::Fault::DiskFull);
    progress.finishLevel({0, 0, true, 5, true, true, true, 0});
    EXPECT_EQ(noticeText(), "Der Fortschritt wird nicht gespeichert: Der Datenträger ist voll.");
}

}  // namespace
