#pragma once

struct CheckContext;

// One checker per kind of content, run in this order by checkContent. Each reports through the
// context's report (or through reportContentIssue while the game's own readers run).

// json/gameconfig.json: types, required members, the sprite-resolution folders.
void checkGameConfig(CheckContext& context);
// Every supported language has its file, with a text for every key the game asks for.
void checkLocalization(CheckContext& context);
// json/worlds.json: types, required members, every world's music file, which decodes.
void checkWorlds(CheckContext& context);
// Every sound of the audio table and the menu music has its file, and it decodes.
void checkAudio(CheckContext& context);
// json/characters/: types, required members, every frame in every resolution folder's sheets,
// player ids equal to their positions, bullet types that exist.
void checkCharacters(CheckContext& context);
// Every level map of the catalogue in every resolution folder.
void checkMaps(CheckContext& context);
// What a level shows around its play: the player life the HUD needs, HUD and control pictures,
// parallax images and their ratios, weather names, and the maps' tutorial hints.
void checkPresentation(CheckContext& context);
// The boot scene, menus and popups: launch image, fonts, button and tile frames in the common
// sheets, the menu map with its player, sharing addresses.
void checkMenus(CheckContext& context);
