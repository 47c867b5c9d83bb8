/*
 * Leaves its arguments alone: colorHelper answers fully transparent black for any colour and
 * spriteWithColor answers null, which callers must expect.
 */
#include "level/ColorPlugin.h"

void ColorPlugin::initLayerBackground(engine::TileMap*, int, engine::Node*) {}

void ColorPlugin::initLayerColors(engine::TileMap*, int, engine::Node*, bool) {}

engine::Color4B ColorPlugin::colorHelper(const engine::Color4B&) { return engine::Color4B(0, 0, 0, 0); }

void ColorPlugin::createPixelWall(engine::Node*) {}

engine::Sprite* ColorPlugin::spriteWithColor(const engine::Color4B&) { return nullptr; }
