/*
 * Builds a scene that runs by itself, moved by actions that repeat forever. createDemoScene makes
 * one world node at the visible origin, and each helper places its nodes inside it by the visible
 * size alone. The z orders fix what covers what, from the sky at -1 up to the menu at 5. The
 * island and the texts depend on files and are left out when they cannot be created.
 */
#include "DemoScene.h"

#include "DataPaths.h"
#include "DemoTextures.h"
#include "DemoWalker.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

namespace leapling {

namespace {

using namespace engine;

constexpr float TILE = 64;
constexpr const char* FONT = "fonts/DejaVuSans.ttf";

void addFloor(Node* parent, const Size& visible) {
    Texture* tile = checkerTexture(16, 4, 0xff3b8f4a, 0xff2d6e39);
    // Goes on until the right edge is covered, so the last block may stick out: a width of 1000
    // takes 16 blocks, which reach 1024.
    for (float x = 0; x < visible.width; x += TILE) {
        Sprite* block = Sprite::createWithTexture(tile);
        block->setAnchorPoint(Vec2(0, 0));
        // Stretches the 16-pixel texture to a full tile, 64 / 16 = 4 times.
        block->setScale(TILE / 16);
        block->setPosition(x, 0);
        parent->addChild(block);
    }
}

void addWalker(Node* parent, const Size& visible) {
    Sprite* walker = createDemoWalker();
    walker->setScale(TILE / 8);
    walker->setAnchorPoint(Vec2(0.5f, 0));
    const float distance = visible.width * 0.5f;
    // With the anchor at the bottom centre, a height of TILE puts the feet on top of the floor. At
    // a width of 960 the walk goes from 240 to 720.
    walker->setPosition(visible.width * 0.25f, TILE);
    parent->addChild(walker, 2);
    auto* there = MoveBy::create(3, Vec2(distance, 0));
    auto* back = MoveBy::create(3, Vec2(-distance, 0));
    // The two moves cancel out, so the walker does not drift over the rounds. The flips stand
    // between them, and the last one restores the sprite before the next round.
    walker->runAction(
        RepeatForever::create(Sequence::create({there, FlipX::create(true), back, FlipX::create(false)})));
}

void addSunAndStar(Node* parent, const Size& visible) {
    Sprite* sun = Sprite::createWithTexture(discTexture(32, 0xff40d8ff));
    sun->setScale(4);
    sun->setPosition(visible.width * 0.8f, visible.height * 0.75f);
    parent->addChild(sun, 1);
    sun->runAction(
        RepeatForever::create(Sequence::create({FadeTo::create(1.5f, 90), FadeTo::create(1.5f, 255)})));

    Sprite* star = Sprite::createWithTexture(checkerTexture(8, 4, 0xffffffff, 0xff60a0ff));
    star->setScale(6);
    star->setPosition(visible.width * 0.2f, visible.height * 0.7f);
    parent->addChild(star, 1);
    star->runAction(RepeatForever::create(RotateBy::create(2, 360)));
}

// A floating island from a TMX map; the demo goes on without it when the file is not there.
void addIsland(Node* parent, const Size& visible) {
    TileMap* island = TileMap::create(demoContentDir() + "/demo_island.tmx");
    if (!island) return;
    island->setScale(2);
    // The content size is that before scaling. At scale 2 half the drawn width is one content
    // width, so a map 200 wide is drawn 400 wide and starts 200 left of the middle.
    island->setPosition(visible.width * 0.5f - island->getContentSize().width, visible.height * 0.3f);
    parent->addChild(island, 1);
}

// The title and a button that lets it snow or stops it; fonts come from the resources.
void addTitleAndSnow(Node* parent, const Size& visible) {
    if (Label* title = Label::createWithTTF("Leapling engine demo", FONT, 40)) {
        title->setPosition(visible.width / 2, visible.height - 50);
        parent->addChild(title, 3);
    }
    ParticleSystem* snow = ParticleSystem::createSnow();
    if (snow) parent->addChild(snow, 4);
    Label* caption = Label::createWithTTF("Snow on / off", FONT, 28);
    // The switch needs both its caption and the snow; without the font the snow still falls, but
    // cannot be stopped.
    if (!caption || !snow) return;
    caption->setTextColor(Color4B(255, 240, 160, 255));
    // The callback keeps a plain pointer, so the snow must stay in the scene as long as the menu
    // does.
    MenuItemLabel* toggle =
        MenuItemLabel::create(caption, [snow](Ref*) { snow->setVisible(!snow->isVisible()); });
    Menu* menu = Menu::createWithArray({toggle});
    menu->setPosition(visible.width - 140, visible.height - 110);
    parent->addChild(menu, 5);
}

}  // namespace

Scene* createDemoScene() {
    Scene* scene = Scene::create();
    scene->setName("demo");
    const Size visible = Director::getInstance().getVisibleSize();
    Node* world = Node::create();
    // Moves everything at once to where the visible area begins, which need not be (0, 0).
    world->setPosition(Director::getInstance().getVisibleOrigin());
    scene->addChild(world);
    world->addChild(LayerColor::create(Color4B(40, 60, 110, 255), visible.width, visible.height), -1);
    addFloor(world, visible);
    addIsland(world, visible);
    addWalker(world, visible);
    addSunAndStar(world, visible);
    addTitleAndSnow(world, visible);
    return scene;
}

}  // namespace leapling
