#include "DemoScene.h"

#include "DemoTextures.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace leapling {

namespace {

using namespace engine;

constexpr float TILE = 64;

void addFloor(Node* parent, const Size& visible) {
    Texture* tile = checkerTexture(16, 4, 0xff3b8f4a, 0xff2d6e39);
    for (float x = 0; x < visible.width; x += TILE) {
        Sprite* block = Sprite::createWithTexture(tile);
        block->setAnchorPoint(Vec2(0, 0));
        block->setScale(TILE / 16);
        block->setPosition(x, 0);
        parent->addChild(block);
    }
}

Sprite* makeWalker() {
    const std::vector<std::string> rows = {
        "..oooo..", ".oyyyyo.", "oyykykyo", "oyyyyyyo", "oyrrrryo", ".oyyyyo.", "..o..o..", ".oo..oo.",
    };
    Sprite* walker = Sprite::createWithTexture(
        pixelArtTexture(rows, {{'o', 0xff202020}, {'y', 0xff30c8f0}, {'k', 0xff000000}, {'r', 0xff3030d0}}));
    walker->setScale(TILE / 8);
    walker->setAnchorPoint(Vec2(0.5f, 0));
    return walker;
}

void addWalker(Node* parent, const Size& visible) {
    Sprite* walker = makeWalker();
    const float distance = visible.width * 0.5f;
    walker->setPosition(visible.width * 0.25f, TILE);
    parent->addChild(walker, 2);
    auto* there = MoveBy::create(3, Vec2(distance, 0));
    auto* back = MoveBy::create(3, Vec2(-distance, 0));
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

}  // namespace

Scene* createDemoScene() {
    Scene* scene = Scene::create();
    scene->setName("demo");
    const Size visible = Director::getInstance().getVisibleSize();
    const Vec2 origin = Director::getInstance().getVisibleOrigin();
    Node* world = Node::create();
    world->setPosition(origin);
    scene->addChild(world);
    world->addChild(LayerColor::create(Color4B(40, 60, 110, 255), visible.width, visible.height), -1);
    addFloor(world, visible);
    addWalker(world, visible);
    addSunAndStar(world, visible);
    return scene;
}

}  // namespace leapling
