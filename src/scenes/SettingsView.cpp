/*
 * Builds the settings page from one computed layout: a heading, a column of labelled rows, the
 * scrolling credits and, where input bindings exist, a controls page that takes the column's
 * place. Presses change the setting where it is kept, outside this view, and refreshTexts then
 * reads the values back into the captions and refits the labels. The column and the controls page
 * each have a menu of their own; getMenu names the one in view, and the keyboard follows it. A
 * change of language replaces the whole scene, since the texts are looked up when the page is
 * built.
 */
#include "scenes/SettingsView.h"

#include <algorithm>
#include <tuple>

#include "audio/AudioPlayer.h"
#include "audio/Volumes.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Languages.h"
#include "config/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/InputBindings.h"
#include "engine/platform/WindowMode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "scenes/MainScene.h"
#include "scenes/TextBacking.h"
#include "ui/AudioSwitches.h"
#include "ui/ButtonLook.h"
#include "util/TouchButtons.h"
#include "util/Utility.h"

namespace {

// The credits cross their frame at 50 points a second.
constexpr float scrollSpeed = 50;

std::string text(const std::string& key) { return Localization::getLocalizedString(key); }

std::string onOff(bool on) { return text(on ? "switch_on" : "switch_off"); }

engine::Color4B textColor() {
    return Utility::colorConverter(GameConfig::getInstance().getMainSceneConfig()->font_color);
}

// The back arrow's box as the main scene places it: one unit and a tenth from the left edge,
// its middle half its length above the bottom.
engine::Rect backArrowBox() {
    // The sprite is made only to be measured. The longer side is used both ways, which gives a
    // square with room for the arrow lying on its side. With a 60 by 100 sprite and an offset of
    // 60, the middle is at x 66 and the box runs from 16 to 116 and from 0 to 100.
    engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(Constants::getInstance().arrowUpSprite);
    const engine::Size size = arrow != nullptr ? arrow->getContentSize() : engine::Size(0, 0);
    const float side = std::max(size.width, size.height);
    const float x = size.width + 0.1f * static_cast<float>(Constants::getOffset());
    return engine::Rect(x - side / 2, 0, side, side);
}

// A light plate with a dark edge under the button, so it reads as something to press; drawn
// anew when the caption changes its size.
void frameButton(engine::MenuItemLabel* button) {
    constexpr int plateTag = 0x5E7;
    // The tag finds the plate of the earlier caption. Without removing it, each new caption would
    // leave another plate behind the text.
    if (engine::Node* old = button->getChildByTag(plateTag)) button->removeChild(old, true);
    const engine::Size size = button->getContentSize();
    // The plate sticks out far more at the sides than above and below: for a caption 100 by 20 the
    // pad is 4, so it runs from (-4, -0.4) to (104, 20.4).
    const float pad = 0.2f * size.height;
    auto* plate = engine::DrawNode::create();
    const engine::Vec2 from(-pad, -0.1f * pad), to(size.width + pad, size.height + 0.1f * pad);
    plate->drawSolidRect(from, to, engine::Color4F(1, 1, 1, 0.55f));
    plate->drawRect(from, to,
                    Utility::colorConverterFloat(GameConfig::getInstance().getMainSceneConfig()->font_color));
    // The negative order draws the plate beneath the caption.
    button->addChild(plate, -1, plateTag);
}

// A text button on a plate.
engine::MenuItemLabel* textButton(const std::string& caption, float size,
                                  const std::function<void()>& onPress) {
    // The callback keeps its own copy of `onPress`, since the parameter is a reference that may
    // end with this call.
    engine::MenuItemLabel* button =
        Utility::addLabelButton(caption, Constants::getInstance().subtitleFont, size, engine::Vec2::ZERO,
                                [onPress](engine::Ref*) { onPress(); });
    if (button == nullptr) return nullptr;
    if (auto* label = dynamic_cast<engine::Label*>(button->getLabel())) label->setTextColor(textColor());
    frameButton(button);
    return button;
}

void setCaption(engine::MenuItemLabel* button, const std::string& caption) {
    // Buttons may be null here: the fullscreen and controls rows exist only on some platforms, and
    // refreshTexts passes all of them.
    if (button == nullptr) return;
    if (auto* label = dynamic_cast<engine::Label*>(button->getLabel())) {
        label->setString(caption);
        button->setLabel(label);  // the item takes the new size
        frameButton(button);
    }
}

std::string percent(int value) { return std::to_string(value) + " %"; }

}  // namespace

// A view whose init fails is released and null is returned; otherwise the caller gets an
// autoreleased view and has to add it to a parent.
SettingsView* SettingsView::createLayer() {
    auto* view = new SettingsView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool SettingsView::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    // The four fixed rows are music, effects, touch buttons and language; fullscreen and controls
    // add one each where they are supported. The count must match the rows addColumn makes,
    // because the layout divides the column's height by it.
    const int rows = 4 + (engine::canSwitchFullscreen() ? 1 : 0) + (engine::getInputBindings() ? 1 : 0);
    // The layout comes before the parts, since all of them read their places and sizes from it.
    layout = SettingsLayout::compute(vs, Constants::getOffset(), rows, backArrowBox());
    addHeading();
    addCredits();
    addColumn();
    if (engine::getInputBindings() != nullptr) addControlsPage();
    // Remembers the state the captions were made for; update compares against it.
    shownFullscreen = engine::isFullscreen();
    scheduleUpdate();
    return true;
}

void SettingsView::addHeading() {
    // The bold sans: the pixel title font draws a gap after every "l" at heading sizes.
    heading = Utility::addLabel(text("settings_title"), Constants::getInstance().hudFont,
                                0.6f * static_cast<float>(Constants::getOffset()), textColor());
    if (heading == nullptr) return;
    heading->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    heading->setPosition(layout.heading);
    addTextBacking(heading, 0.1f * static_cast<float>(Constants::getOffset()));
    addChild(heading);
}

// The middle of a row, counted downwards from 0 at the top. With the column's top at 400 and rows
// 50 high, row 0 is at 375 and row 1 at 325.
float SettingsView::rowY(int row) const {
    return layout.column.getMaxY() - (static_cast<float>(row) + 0.5f) * layout.rowHeight;
}

engine::Label* SettingsView::addRowLabel(engine::Node* parent, int row, const std::string& caption) {
    engine::Label* label =
        Utility::addLabel(caption, Constants::getInstance().subtitleFont, layout.fontSize, textColor());
    if (label == nullptr) return nullptr;
    // Anchored at the middle of its left edge, the label keeps its start and its line when
    // fitLabels scales it.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(layout.column.getMinX() + 0.25f * layout.rowHeight, rowY(row));
    parent->addChild(label);
    return label;
}

namespace {

// A control's left and right edges at its largest: chosen, it grows by a fifth about its centre.
float chosenLeft(const engine::Node* control) {
    // The bounding box includes the control's present scale. A box from 100 to 200 has its chosen
    // left edge at 90.
    const engine::Rect box = control->getBoundingBox();
    return box.getMinX() - 0.1f * box.size.width;
}

float chosenRight(const engine::Node* control) {
    const engine::Rect box = control->getBoundingBox();
    return box.getMaxX() + 0.1f * box.size.width;
}

// Shrinks a label (never grows it) so that it is at most `room` wide.
void shrinkTo(engine::Label* label, float room) {
    // Works from the unscaled width, so running it again starts afresh instead of shrinking the
    // label further. A label 300 wide with 240 of room gets scale 0.8; one that fits, or has no
    // positive room, gets 1.
    const float width = label->getContentSize().width;
    label->setScale(width > 0 && room > 0 && width > room ? room / width : 1.0f);
}

}  // namespace

// Long labels (and long translations) shrink rather than running under their row's controls,
// whose captions change with the choices, so this runs whenever the texts do.
void SettingsView::fitLabels() {
    const float gap = 0.15f * layout.rowHeight;
    // Each label is paired with the leftmost control of its row, which for the volume rows is the
    // switch.
    for (const auto& [label, control] : rowLabels)
        if (label != nullptr && control != nullptr)
            shrinkTo(label, chosenLeft(control) - gap - label->getPositionX());
    // A volume's value stands between its two buttons, so its room is what both leave at their
    // largest, less a gap on either side.
    const std::tuple<engine::Label*, engine::Node*, engine::Node*> values[] = {
        {musicVolumeLabel, musicDown, musicUp}, {fxVolumeLabel, fxDown, fxUp}};
    for (const auto& [value, down, up] : values)
        if (value != nullptr && down != nullptr && up != nullptr)
            shrinkTo(value, chosenLeft(up) - chosenRight(down) - 2 * gap);
}

void SettingsView::addColumn() {
    column = engine::Node::create();
    addChild(column);
    auto* veil = engine::DrawNode::create();
    // The veil is added first, so it lies behind the rows.
    veil->drawSolidRect(layout.column.origin, engine::Vec2(layout.column.getMaxX(), layout.column.getMaxY()),
                        textBackingColor());
    column->addChild(veil);
    menu = engine::Menu::create();
    // With the menu at the origin, its buttons and the column's labels share one coordinate space,
    // which rowY and fitLabels rely on.
    menu->setPosition(engine::Vec2::ZERO);
    column->addChild(menu);
    addVolumeRow(0, true);
    addVolumeRow(1, false);
    // Rows after the volumes are numbered as they are made, so a row the platform lacks leaves no
    // gap.
    int row = 2;
    // This row's action does not refresh the texts itself: update notices the new window state and
    // does so.
    if (engine::canSwitchFullscreen())
        addChoiceRow(row++, "fullscreen_label", fullscreenButton,
                     [] { engine::setFullscreen(!engine::isFullscreen()); });
    addChoiceRow(row++, "touch_buttons_label", touchButtonsButton, [this] {
        setTouchButtonsAlwaysShown(!touchButtonsAlwaysShown());
        refreshTexts();
    });
    addChoiceRow(row++, "language_label", languageButton, [this] { nextLanguage(); });
    if (engine::getInputBindings() != nullptr)
        addChoiceRow(row++, "controls_label", controlsButton, [this] { showControls(); });
    // The choice buttons were made with empty captions. This call fills them in and then fits the
    // labels to their real widths.
    refreshTexts();
}

// Builds the switch, minus, value and plus from fixed distances to the right edge, measured in row
// heights. With the edge at 500 and rows 40 high their middles are at 344, 388, 432 and 476. A
// missing part leaves its place empty and the others where they are.
void SettingsView::addVolumeRow(int row, bool music) {
    engine::Label* label = addRowLabel(column, row, text(music ? "music_label" : "fx_label"));
    const float h = layout.rowHeight, right = layout.column.getMaxX(), y = rowY(row);
    engine::MenuItemSprite* toggle =
        music ? addMusicSwitch([this](engine::Ref* sender) { toggleMusicCallback(sender); })
              : addFxSwitch([this](engine::Ref* sender) { toggleFxCallback(sender); });
    if (toggle != nullptr) {
        tintSelectedImage(toggle);
        const engine::Size size = toggle->getContentSize();
        // The switch's longer side becomes nine tenths of the row: a 60 by 80 image in a row of 40
        // gets 36 / 80 = 0.45. The 1 in the maximum prevents a division by zero for an empty
        // image.
        toggle->setScale(0.9f * h / std::max({size.width, size.height, 1.0f}));
        toggle->setPosition(right - 3.9f * h, y);
        menu->addChild(toggle);
    }
    (music ? musicButton : fxButton) = toggle;
    engine::MenuItemLabel* down = textButton(
        "−", layout.fontSize, [this, music] { music ? changeMusicVolume(-1) : changeFxVolume(-1); });
    engine::MenuItemLabel* up =
        textButton("+", layout.fontSize, [this, music] { music ? changeMusicVolume(1) : changeFxVolume(1); });
    engine::Label* value =
        Utility::addLabel("100 %", Constants::getInstance().subtitleFont, layout.fontSize, textColor());
    if (down != nullptr) {
        down->setPosition(right - 2.8f * h, y);
        menu->addChild(down);
    }
    if (value != nullptr) {
        value->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        value->setPosition(right - 1.7f * h, y);
        column->addChild(value);
    }
    if (up != nullptr) {
        up->setPosition(right - 0.6f * h, y);
        menu->addChild(up);
    }
    (music ? musicDown : fxDown) = down;
    (music ? musicUp : fxUp) = up;
    (music ? musicVolumeLabel : fxVolumeLabel) = value;
    // The pair is stored even if one half is null; fitLabels skips such pairs.
    rowLabels.emplace_back(label, toggle);
}

// `button` is a reference to the view's member, so refreshTexts can find the button later to give
// it its caption. If it cannot be made, the member is null and the row keeps only its label.
void SettingsView::addChoiceRow(int row, const std::string& labelKey, engine::MenuItemLabel*& button,
                                const std::function<void()>& onPress) {
    engine::Label* label = addRowLabel(column, row, text(labelKey));
    button = textButton("", layout.fontSize, onPress);
    if (button == nullptr) return;
    rowLabels.emplace_back(label, button);
    // Anchored at its right edge, the button grows to the left when its caption gets longer, and
    // fitLabels then shrinks the row's label to match.
    button->setAnchorPoint(engine::Vec2(1, 0.5f));
    button->setPosition(layout.column.getMaxX() - 0.25f * layout.rowHeight, rowY(row));
    menu->addChild(button);
}

// Brings every changing caption up to date from where the settings are kept, so it can be called
// after any change. The labels are fitted last, because they depend on the widths of the new
// captions.
void SettingsView::refreshTexts() {
    if (musicVolumeLabel != nullptr) musicVolumeLabel->setString(percent(getMusicVolumePercent()));
    if (fxVolumeLabel != nullptr) fxVolumeLabel->setString(percent(getEffectsVolumePercent()));
    setCaption(fullscreenButton, onOff(engine::isFullscreen()));
    setCaption(touchButtonsButton,
               text(touchButtonsAlwaysShown() ? "touch_buttons_always" : "touch_buttons_auto"));
    std::string language = text("language_name");
    setCaption(languageButton, language + "  ›");
    setCaption(controlsButton, text("change_controls") + "  ›");
    engine::InputBindings* bindings = engine::getInputBindings();
    // keyButtons and padButtons are filled in the order of INPUT_ACTIONS, one entry each per
    // action, so `i` serves for all three. While the column is being built both are still empty
    // and the loop does nothing.
    for (size_t i = 0; bindings != nullptr && i < keyButtons.size(); ++i) {
        const auto action = engine::INPUT_ACTIONS[i];
        const std::string keys = bindings->describe(action, engine::InputDevice::KEYBOARD);
        const std::string pads = bindings->describe(action, engine::InputDevice::CONTROLLER);
        setCaption(keyButtons[i], keys.empty() ? text("unbound") : keys);
        setCaption(padButtons[i], pads.empty() ? text("unbound") : pads);
    }
    fitLabels();
}

void SettingsView::changeMusicVolume(int steps) {
    // `steps` is signed: the minus button passes -1 and the plus button 1. The caption is then
    // read back from the volume rather than worked out here.
    setMusicVolumePercent(getMusicVolumePercent() + steps * VOLUME_STEP);
    refreshTexts();
}

void SettingsView::changeFxVolume(int steps) {
    setEffectsVolumePercent(getEffectsVolumePercent() + steps * VOLUME_STEP);
    refreshTexts();
}

void SettingsView::nextLanguage() {
    const std::vector<LanguageEntry> languages = shippedLanguages();
    if (languages.empty()) return;
    engine::Application* application = engine::Application::getInstance();
    // Without an application object, English counts as the current language.
    const std::string current = application ? application->getCurrentLanguageCode() : "en";
    auto at = std::find_if(languages.begin(), languages.end(),
                           [&current](const LanguageEntry& entry) { return entry.code == current; });
    // Goes round the list: with en, de and fr shipped, en leads to de and fr back to en. A current
    // language that is not in the list leads to the first entry.
    const LanguageEntry& next =
        at == languages.end() || at + 1 == languages.end() ? languages.front() : *(at + 1);
    // The switch has to come before the new scene is created, or its texts would still be looked
    // up in the old language.
    switchLanguage(next.code);
    // Every text of the menus is made when its scene is: the page is built anew in the new language.
    engine::Director::getInstance().replaceScene(MainScene::createScene(SETTINGS));
}

// Lays out the credits' frame and the scrolling text in it, and sets scrollHeight, from which
// showPage takes the duration of the scroll.
void SettingsView::addCredits() {
    const engine::Rect frame = layout.creditsFrame;
    const float pad = 0.25f * static_cast<float>(Constants::getOffset());
    auto* backing = engine::DrawNode::create();
    backing->drawSolidRect(frame.origin, engine::Vec2(frame.getMaxX(), frame.getMaxY()), textBackingColor());
    backing->drawRect(
        frame.origin, engine::Vec2(frame.getMaxX(), frame.getMaxY()),
        Utility::colorConverterFloat(GameConfig::getInstance().getMainSceneConfig()->font_color));
    addChild(backing);
    const float textWidth = frame.size.width - 2 * pad;
    engine::Label* credits =
        Utility::addLabel(text("credits_text"), Constants::getInstance().subtitleFont,
                          static_cast<float>(Constants::getOffset() / 2) * 0.7f, textColor());
    float textHeight = 0;
    if (credits != nullptr) {
        credits->setAnchorPoint(engine::Vec2(0, 1));
        // The width is fixed and the height left open, so the text wraps; its height is therefore
        // read only after this line.
        credits->setDimensions(textWidth, 0);
        textHeight = credits->getContentSize().height;
    }
    // A frame of empty space above the text and a little more below it: scrolled from top to
    // bottom, the text enters at the frame's bottom, crosses it and leaves at its top.
    const float h = frame.size.height;
    // For a frame 300 high and a text of 400, the content is 600 + 600 = 1200 high. The text hangs
    // from 900 down to 500, leaving 300 empty above it and 500 below.
    scrollHeight = 2 * h + 1.5f * textHeight;
    scrollView = engine::ScrollView::create(frame.size);
    scrollView->setInnerContainerSize(engine::Size(frame.size.width, scrollHeight));
    scrollView->setBounceEnabled(true);
    scrollView->setTouchEnabled(true);
    scrollView->setScrollBarEnabled(false);
    scrollView->setPosition(frame.origin);
    addChild(scrollView);
    // Even without the font the scroll view has been made by now, since showPage uses it without a
    // check.
    if (credits == nullptr) return;
    credits->setPosition(pad, scrollHeight - h);
    scrollView->addChild(credits, 11);
}

// Builds the page of key and controller bindings in the area the column had before it was fitted
// to its rows. It starts hidden, and init calls this only where input bindings exist.
void SettingsView::addControlsPage() {
    controlsPage = engine::Node::create();
    controlsPage->setVisible(false);
    addChild(controlsPage);
    const engine::Rect area = layout.page;
    auto* veil = engine::DrawNode::create();
    veil->drawSolidRect(area.origin, engine::Vec2(area.getMaxX(), area.getMaxY()), textBackingColor());
    controlsPage->addChild(veil);
    controlsMenu = engine::Menu::create();
    controlsMenu->setPosition(engine::Vec2::ZERO);
    controlsPage->addChild(controlsMenu);
    // A header row, one row per action and the reset row share the column's height.
    const int rows = static_cast<int>(std::size(engine::INPUT_ACTIONS)) + 2;
    // With five actions there are 7 rows, so an area 350 high gives rows of 50. The text takes at
    // most half a row but never less than 12.
    const float h = area.size.height / static_cast<float>(rows);
    const float size = std::max(12.0f, std::min(layout.fontSize, 0.5f * h));
    const float keysX = area.getMinX() + 0.58f * area.size.width;
    const float padsX = area.getMinX() + 0.85f * area.size.width;
    // Same counting as rowY, but with this page's own row height.
    const auto y = [&area, h](int row) { return area.getMaxY() - (static_cast<float>(row) + 0.5f) * h; };
    const auto place = [&](const std::string& caption, float x, float rowY, engine::Vec2 anchor) {
        engine::Label* label =
            Utility::addLabel(caption, Constants::getInstance().subtitleFont, size, textColor());
        if (label == nullptr) return;
        label->setAnchorPoint(anchor);
        label->setPosition(x, rowY);
        controlsPage->addChild(label);
    };
    place(text("keyboard_column"), keysX, y(0), engine::Vec2(0.5f, 0.5f));
    place(text("pad_column"), padsX, y(0), engine::Vec2(0.5f, 0.5f));
    // These names run parallel to INPUT_ACTIONS and are read by the same index. An action added or
    // moved there needs the same change here.
    const char* actionKeys[] = {"action_left", "action_right", "action_jump", "action_extra", "action_pause"};
    for (size_t i = 0; i < std::size(engine::INPUT_ACTIONS); ++i) {
        const int row = static_cast<int>(i) + 1;
        place(text(actionKeys[i]), area.getMinX() + 0.2f * h, y(row), engine::Vec2(0, 0.5f));
        const engine::InputAction action = engine::INPUT_ACTIONS[i];
        for (const engine::InputDevice device :
             {engine::InputDevice::KEYBOARD, engine::InputDevice::CONTROLLER}) {
            const bool keyboard = device == engine::InputDevice::KEYBOARD;
            auto& buttons = keyboard ? keyButtons : padButtons;
            // Taken before the button is added, this is the place it will have. The callback keeps
            // the index because the button does not exist yet when the callback is made.
            const size_t index = buttons.size();
            engine::MenuItemLabel* button = textButton("", size, [this, action, device, keyboard, index] {
                engine::InputBindings* bindings = engine::getInputBindings();
                if (bindings == nullptr) return;
                // First, since ending a capture that waited already shows every binding anew.
                bindings->capture(action, device, [this] { refreshTexts(); });
                // The prompt stays on the button until the capture's callback, or closing the
                // page, refreshes the texts.
                setCaption((keyboard ? keyButtons : padButtons)[index],
                           text(keyboard ? "press_key" : "press_button"));
            });
            // A null button is stored as well, so the later ones keep the index of their action.
            buttons.push_back(button);
            if (button == nullptr) continue;
            button->setPosition(keyboard ? keysX : padsX, y(row));
            controlsMenu->addChild(button);
        }
    }
    resetButton = textButton(text("reset_controls"), size, [this] {
        if (engine::InputBindings* bindings = engine::getInputBindings()) bindings->resetToDefaults();
        refreshTexts();
    });
    if (resetButton != nullptr) {
        resetButton->setPosition(area.getMidX(), y(rows - 1));
        controlsMenu->addChild(resetButton);
    }
    // The binding buttons were made without captions; this call writes the current bindings on
    // them.
    refreshTexts();
}

void SettingsView::showControls() {
    if (controlsPage == nullptr) return;
    column->setVisible(false);
    controlsPage->setVisible(true);
    if (heading != nullptr) heading->setString(text("controls_title"));
    // Passing the remembered state again moves the keys to the controls' menu. It must follow the
    // change of visibility, because getMenu decides by what is visible.
    setKeyboardEnabled(keyboardEnabled);
}

// Returns to the column and reports whether there was a page to close, so a caller can tell a step
// back within the settings from one that should leave them.
bool SettingsView::closeControls() {
    if (!isShowingControls()) return false;
    // A capture still waiting for a press is ended first; otherwise the next key could be bound
    // with the page already gone.
    if (engine::InputBindings* bindings = engine::getInputBindings()) bindings->cancelCapture();
    controlsPage->setVisible(false);
    column->setVisible(true);
    if (heading != nullptr) heading->setString(text("settings_title"));
    // Puts the current bindings back in place of a prompt left on a button.
    refreshTexts();
    setKeyboardEnabled(keyboardEnabled);
    return true;
}

bool SettingsView::isShowingControls() const { return controlsPage != nullptr && controlsPage->isVisible(); }

engine::Menu* SettingsView::getMenu() const { return isShowingControls() ? controlsMenu : menu; }

// The window can change its mode by other means than the button here, so the state is compared on
// each update and the texts are rebuilt only when it differs.
void SettingsView::update(float) {
    if (engine::isFullscreen() != shownFullscreen) {
        shownFullscreen = engine::isFullscreen();
        refreshTexts();
    }
}

// Starts the page afresh: the column instead of the controls, and the credits from the top. The
// jump must come before the scroll, or the text would run on from where it last stood. Content
// 1200 high takes 1200 / 50 = 24 seconds.
void SettingsView::showPage() {
    closeControls();
    scrollView->jumpToTop();
    scrollView->scrollToBottom(scrollHeight / scrollSpeed, true);
}

void SettingsView::toggleMusicCallback(engine::Ref*) {
    // The shared switch helper receives both directions, stopping the music and starting the
    // menu's.
    toggleMusicSwitch(musicButton, AudioPlayer::stopMusic, AudioPlayer::playMenuMusic);
}

void SettingsView::toggleFxCallback(engine::Ref*) { toggleFxSwitch(fxButton); }

// Remembers the wish so that showControls and closeControls can apply it again after swapping
// pages. At most one of the two menus listens, the one in view; the controls' menu is null where
// there are no bindings.
void SettingsView::setKeyboardEnabled(bool enabled) {
    keyboardEnabled = enabled;
    for (engine::Menu* each : {menu, controlsMenu}) {
        if (each == nullptr) continue;
        if (enabled && each == getMenu())
            enableKeyboardSelection(each);
        else
            each->setKeyboardEnabled(false);
    }
}
