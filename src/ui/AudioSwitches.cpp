/*
 * Builds the two audio switches from the saved state in Gamedata and flips them on a tap. A flip
 * changes three things together: the button's images, the flag in Gamedata and the copy in
 * UserDefaults.
 */
#include "ui/AudioSwitches.h"

#include "config/Constants.h"
#include "progress/Gamedata.h"
#include "progress/UserDefaults.h"
#include "ui/ButtonLook.h"

engine::MenuItemSprite* addMusicSwitch(const Utility::Callback& callback) {
    return Utility::addMusicButton(Gamedata::getInstance().getMusicEnabled(), callback);
}

engine::MenuItemSprite* addFxSwitch(const Utility::Callback& callback) {
    return Utility::addFxButton(Gamedata::getInstance().getAudioFxEnabled(), callback);
}

void toggleMusicSwitch(engine::MenuItemSprite* button, const std::function<void()>& silence,
                       const std::function<void()>& sound) {
    const Constants& names = Constants::getInstance();
    Gamedata& data = Gamedata::getInstance();
    if (data.getMusicEnabled()) {
        // Must come before the flag is cleared, or the player would ignore the call and the music
        // would play on.
        silence();
        setButtonImages(button, names.musicOffButtonSprite, names.musicOnButtonSprite);
        data.setMusicEnabled(false);
    } else {
        data.setMusicEnabled(true);
        sound();
        setButtonImages(button, names.musicOnButtonSprite, names.musicOffButtonSprite);
    }
    // Read back after the flip, so the new state is stored.
    UserDefaults::saveMusicFxToUserdefaults(data.getMusicEnabled());
}

void toggleFxSwitch(engine::MenuItemSprite* button) {
    const Constants& names = Constants::getInstance();
    Gamedata& data = Gamedata::getInstance();
    // The flag still holds the old state here, so the enabled branch shows the off image.
    if (data.getAudioFxEnabled()) {
        setButtonImages(button, names.fxOffButtonSprite, names.fxOnButtonSprite);
    } else {
        setButtonImages(button, names.fxOnButtonSprite, names.fxOffButtonSprite);
    }
    data.setAudioFxEnabled(!data.getAudioFxEnabled());
    UserDefaults::saveAudioFxToUserdefaults(data.getAudioFxEnabled());
}
