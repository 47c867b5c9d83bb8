// The world overview of a game of six worlds (the five of the game and one that no language
// names) at window shapes from a small landscape phone to a tall portrait window: every world's
// tile and name on some screen, inside it and clear of the others, and every world reached by a
// tap.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "config/Languages.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/scenes/MenuHarness.h"
#include "progress/Gamedata.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainScene.h"

namespace {

constexpr int worldCount = 6;

engine::Rect screenBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 high =
        node->getParent()->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The tile's box when the keys choose it: its selected image is drawn larger about the centre.
engine::Rect chosenBox(const engine::MenuItemSprite* tile) {
    const engine::Rect box = screenBox(tile);
    const float grow = 0.5f * (tile->getSelectedImage()->getScale() - 1);
    return {box.origin.x - grow * box.size.width, box.origin.y - grow * box.size.height,
            box.size.width * (1 + 2 * grow), box.size.height * (1 + 2 * grow)};
}

bool inside(const engine::Rect& box, const engine::Size& visible) {
    return box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= visible.width &&
           box.getMaxY() <= visible.height;
}

class WorldOverviewTest : public MenuHarness, public ::testing::WithParamInterface<engine::Size> {
protected:
    std::vector<std::string> searchPathsBefore() const override {
        return {testing_support::fixture("six_worlds")};
    }
    void SetUp() override {
        setUpWindow(GetParam());
        for (int world = 1; world < worldCount; ++world) Gamedata::getInstance().unlockWorld(world, 1);
    }
    LevelSelectView* openOverview() {
        run(MainScene::createScene(LEVEL_SELECT));
        step(90);  // past the page's slide and fade
        return MainScene::getRunningMainScene()->getLevelSelectView();
    }
    static engine::MenuItemSprite* tileOf(const LevelSelectView* view, int world) {
        for (engine::Node* tile : view->getMenu()->getChildren())
            if (tile->getTag() == world) return dynamic_cast<engine::MenuItemSprite*>(tile);
        return nullptr;
    }
    // The name under the world's tile, on one line.
    static std::string shownName(LevelSelectView* view, int world) {
        const engine::Label* name = nameOf(view, world);
        std::string text = name != nullptr ? name->getString() : "";
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    // The name right under the world's tile.
    static const engine::Label* nameOf(LevelSelectView* view, int world) {
        const engine::MenuItemSprite* tile = tileOf(view, world);
        if (tile == nullptr) return nullptr;
        const engine::Rect under = screenBox(tile);
        std::vector<engine::Label*> labels;
        collect(view, labels);
        for (const engine::Label* label : labels) {
            const engine::Rect box = screenBox(label);
            if (label->getName() == "world name" && std::abs(box.getMidX() - under.getMidX()) < 1 &&
                box.getMaxY() <= under.getMinY() && box.getMaxY() > under.getMinY() - under.size.height / 2)
                return label;
        }
        return nullptr;
    }
    // Every world's tile and name on some screen, inside it, and clear of every other tile (as
    // large as when chosen) and name.
    static void expectEveryWorldShownApart(LevelSelectView* view) {
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        std::set<int> seen;
        for (int screen = 0; screen < view->getScreenCount(); ++screen) {
            SCOPED_TRACE("screen " + std::to_string(screen));
            if (screen > 0) view->turnScreen(1);
            std::vector<engine::Rect> boxes;
            for (engine::Node* node : view->getMenu()->getChildren()) {
                const int world = node->getTag();
                const auto* tile = dynamic_cast<engine::MenuItemSprite*>(node);
                const engine::Label* name = nameOf(view, world);
                ASSERT_TRUE(tile != nullptr && name != nullptr) << "world " << world;
                seen.insert(world);
                for (const engine::Rect& box : {chosenBox(tile), screenBox(name)}) {
                    EXPECT_TRUE(inside(box, visible)) << "world " << world << " leaves the screen";
                    for (const engine::Rect& other : boxes)
                        EXPECT_FALSE(box.intersectsRect(other)) << "world " << world << " runs into another";
                    boxes.push_back(box);
                }
            }
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(worldCount));
    }
    // Turns the screens until the world's tile is shown; false if no screen holds it.
    bool showWorld(LevelSelectView* view, int world) {
        while (view->getScreen() > 0) view->turnScreen(-1);
        for (;;) {
            if (tileOf(view, world) != nullptr) return true;
            if (view->getScreen() + 1 >= view->getScreenCount()) return false;
            view->turnScreen(1);
        }
    }
};

}  // namespace

TEST_P(WorldOverviewTest, EveryWorldsTileAndNameStandOnAScreenClearOfTheOthersInEveryLanguage) {
    for (const LanguageEntry& language : shippedLanguages()) {
        SCOPED_TRACE(language.code);
        switchLanguage(language.code);
        expectEveryWorldShownApart(openOverview());
    }
    // Translated where the language names the world, in English where it does not.
    switchLanguage("de");
    LevelSelectView* view = openOverview();
    ASSERT_TRUE(showWorld(view, 2));
    EXPECT_EQ(shownName(view, 2), "Glutgrotten");
    ASSERT_TRUE(showWorld(view, 5));
    EXPECT_EQ(shownName(view, 5), "Sunken Marsh");
    switchLanguage("en");
}

TEST_P(WorldOverviewTest, ATapOnAWorldsTileOpensThatWorld) {
    for (int world = 0; world < worldCount; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        LevelSelectView* view = openOverview();
        ASSERT_TRUE(showWorld(view, world));
        tap(tileOf(view, world));
        step(12);
        EXPECT_EQ(view->getPage(), world);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldOverviewTest,
                         ::testing::Values(engine::Size(480, 320), engine::Size(1280, 720),
                                           engine::Size(1920, 1080), engine::Size(720, 1280)),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });
