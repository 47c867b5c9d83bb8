/*
 * Builds a framed panel of a requested size from one sprite frame, by cutting the frame's atlas
 * rectangle into a 3 by 3 grid and adding a separately scaled sprite for each slice to a plain
 * parent node. Source sizes are in atlas pixels and target sizes in points, and a probe sprite
 * gives the ratio between them.
 */
#include "util/NineSlice.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

engine::Node* createNineSlice(const std::string& frameName, const engine::Size& size) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (frame == nullptr) return nullptr;
    engine::Node* node = engine::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Children of a node keep their own colours; tints and fades of the whole reach them.
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    // A rotated frame lies turned in the atlas, so upright cuts would not match the picture; a
    // single scaled sprite stands in.
    if (frame->isRotated()) {
        engine::Sprite* whole = engine::Sprite::createWithSpriteFrame(frame);
        whole->setAnchorPoint(engine::Vec2::ZERO);
        whole->setScale(size.width / whole->getContentSize().width,
                        size.height / whole->getContentSize().height);
        node->addChild(whole);
        return node;
    }
    const engine::Rect rect = frame->getRect();
    // The slices in atlas pixels (left, middle, right; top, middle, bottom) and the points a
    // pixel takes, from the frame's own sprite.
    const float cutX = std::floor(rect.size.width / 3);
    const float cutY = std::floor(rect.size.height / 3);
    // The middle takes what rounding leaves: 32 pixels split into 10, 12 and 10.
    const float pixelsX[3] = {cutX, rect.size.width - 2 * cutX, cutX};
    const float pixelsY[3] = {cutY, rect.size.height - 2 * cutY, cutY};
    engine::Sprite* probe = engine::Sprite::createWithSpriteFrame(frame);
    const float pointsPerPixel = probe->getContentSize().width / rect.size.width;
    // Corners keep their size unless the whole is smaller than two of them.
    const float cornerW = std::min(cutX * pointsPerPixel, size.width / 2);
    // With 10-pixel cuts at half a point per pixel a corner is 5 points; in a panel 8 points high
    // it shrinks to 4 and the middle row gets 0.
    const float cornerH = std::min(cutY * pointsPerPixel, size.height / 2);
    const float pointsX[3] = {cornerW, std::max(0.0f, size.width - 2 * cornerW), cornerW};
    const float pointsY[3] = {cornerH, std::max(0.0f, size.height - 2 * cornerH), cornerH};
    float atlasY = rect.origin.y;
    // Atlas rows run downwards while node y runs upwards, so this starts at the top edge and
    // falls.
    float top = size.height;
    for (int row = 0; row < 3; ++row) {
        float atlasX = rect.origin.x;
        float left = 0;
        for (int column = 0; column < 3; ++column) {
            const engine::Rect slice(atlasX, atlasY, pixelsX[column], pixelsY[row]);
            // Empty slices are skipped, which also keeps zero out of the divisions below.
            if (pointsX[column] > 0 && pointsY[row] > 0 && slice.size.width > 0 && slice.size.height > 0) {
                engine::Sprite* piece = engine::Sprite::createWithTexture(frame->getTexture(), slice);
                piece->setAnchorPoint(engine::Vec2(0, 1));
                piece->setPosition(left, top);
                piece->setScale(pointsX[column] / piece->getContentSize().width,
                                pointsY[row] / piece->getContentSize().height);
                node->addChild(piece);
            }
            atlasX += pixelsX[column];
            left += pointsX[column];
        }
        atlasY += pixelsY[row];
        top -= pointsY[row];
    }
    return node;
}
