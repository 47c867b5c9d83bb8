#pragma once

// The ways from a popup to the next scene, each behind the short fade. The popups only declare
// them: the menus' scene flow (scenes/SceneFlow.cpp) defines them, so no popup includes the menus.

// True for a level of the catalogue. Looking a world up adds it to the catalogue, so callers ask
// this first.
bool levelExists(int world, int level);

// Starts level `level` of world `world`. A level that cannot be played (an index outside the
// catalogue, a map that does not load) leads to the level select of that world instead, so no
// button can leave the player without a scene.
void openLevel(int world, int level);
// The main scene on the level select of `world`; the world overview when there is no such world.
// With a `level`, the screen of tiles that holds it is shown (a world with more levels than fit).
void openLevelSelect(int world, int level = -1);
