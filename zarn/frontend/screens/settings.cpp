/*
 * Runs the settings page. The rows are read once, when the page is built, and refresh() turns them
 * into widgets anew each time. A change made with a widget goes through set(), which stores it in
 * memory between two events, and then through applySetting(), which makes the game follow. Of the
 * ways out of the page, only onBack() saves.
 */
#include "zarn/frontend/screens/settings.h"

#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/frontend/elements/check_box.h"
#include "zarn/frontend/elements/scroll_view.h"
#include "zarn/frontend/elements/slider.h"
#include "zarn/frontend/frontend.h"
#include "zarn/frontend/popups/popups.h"
#include "zarn/frontend/screens/setting_effects.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/settings/settings.h"

namespace adventure::menu {
namespace {

using Pondrel::settings;

constexpr double rowHeight = 21;
constexpr double controlSize = 14;
/// The right-hand end of a row, which its label leaves free.
constexpr double controlWidth = 124;
constexpr double noteDepth = 8;
constexpr double advancedButtonDepth = 32;
constexpr double defaultButtonIndent = 56;

/// Only one of these can be on.
constexpr std::array colourModes{"graphicsSepiaModeEnabled", "graphicsGrayscaleModeEnabled",
                                 "graphicsRetroModeEnabled"};

Type rowType() {
    return typeOf("setting").accessible(0.8);
}

} // namespace

void Settings::buildContent() {
    _rows = readSettingRows();
    _view = &addList();
    newElement<Label>({.text = "|* requires game reload.|",
                       .type = typeOf("screenText").scaled(0.8).accessible(),
                       .position = {left(), belowTitle() + noteDepth},
                       .colour = palette::mist});
    _advancedButton = &addButton("toggleAdvanced", "|Show Advanced|", typeOf("button").scaled(0.85),
                                 {left(), belowTitle() + advancedButtonDepth},
                                 [this] { toggleAdvancedSettings(); });
    addButton("reset", "|Default|", typeOf("button"), {left() + defaultButtonIndent, bottomLine()},
              [] { zarn->frontend().showPopup("resetSettings"); });
}

void Settings::onShow(const PopupArguments&) {
    refresh();
    // This comes second because refresh() ends by scrolling to the offset the view already has.
    _view->scrollTo(0);
}

void Settings::onHide() {
    Page::onHide();
    // Done on hiding and not in onBack(), so the HUD follows the changes after a cancel too.
    zarn->hud().reload();
}

void Settings::onBack() {
    const bool isSaved = settings().save();
    Page::onBack();
    // The notice waits until the main menu is showing, because showing that clears away whatever
    // is open over the stage.
    if (!isSaved)
        showNotice("|Settings Not Saved|",
                   "|Your changes will last only until the game is closed.|");
}

void Settings::toggleAdvancedSettings() {
    _isAdvancedShowing = !_isAdvancedShowing;
    _advancedButton->setText(_isAdvancedShowing ? "|Hide Advanced|" : "|Show Advanced|");
    refresh();
}

// Does not apply the setting; callers follow it with applySetting(). The events point at the
// caller's value, so a listener that needs it later has to copy it.
void Settings::set(const std::string& key, const Json& value) {
    zarn->dispatch({.kind = ZarnEvent::Kind::SettingBegan, .id = key, .value = &value});
    settings().set(key, value, Pondrel::Settings::Save::Later);
    zarn->dispatch({.kind = ZarnEvent::Kind::SettingEnded, .id = key, .value = &value});
}

void Settings::refresh() {
    // The list is emptied before the first control is destroyed, so _controls never holds a
    // destroyed one.
    for (Element* control : std::exchange(_controls, {})) control->destroy();
    _view->clear();

    std::optional<std::string> category;
    for (const SettingRow& row : _rows) {
        if (settings().get(row.id).is_null() && !row.value.is_null()) set(row.id, row.value);
        // This and the default above come before the check for advanced rows, so a hidden row's
        // setting is still filled in and in force.
        applySetting(row.id);
        if (row.advanced && !_isAdvancedShowing) continue;
        // The category starts empty, so the first row shown gets a heading; rows of audio, audio,
        // input get one before the first and the third. Skipped rows never reach this, so a run of
        // only advanced rows has no heading while they are hidden.
        if (std::exchange(category, row.category) != row.category) {
            _view->addHeading(row.category, Type{typeOf("screenTitle").font, rowType().size * 1.4});
        }
        addRow(row);
    }
    _view->scrollTo(_view->getOffset());
}

void Settings::addRow(const SettingRow& row) {
    const double width = _view->rowWidth();
    const auto label =
        newText({}, {.text = row.name, .type = rowType(), .width = width - controlWidth});
    // A label that wraps makes its row taller: a height of 30 gives 30, while 12 gives the usual
    // 21.
    const auto group = _view->addRow(std::max(rowHeight, label->height()));
    group->insert(label);

    if (row.control == SettingRow::Control::None) {
        newText(group, {.text = engine::json::write(settings().get(row.id)),
                        .type = rowType(),
                        .position = {width, 0},
                        .align = engine::Align::Right,
                        .colour = palette::mist});
        return;
    }
    // Half a control in from the right end: a row 300 wide puts it at 293.
    const Point position{width - controlSize / 2, 0};
    Element& control = row.control == SettingRow::Control::CheckBox ? addCheckBox(row, position)
                                                                    : addSlider(row, position);
    group->insert(control.getVisual());
    _controls.push_back(&control);
}

Element& Settings::addCheckBox(const SettingRow& row, Point position) {
    return newElement<CheckBox>(
        {.id = row.id,
         .index = row.index,
         .position = position,
         .size = controlSize,
         .checked = settings().isOn(row.id),
         .onValueChanged = [this, key = row.id](bool isOn) { onTick(key, isOn); }});
}

Element& Settings::addSlider(const SettingRow& row, Point position) {
    const auto onChange = [this, key = row.id](const Json& value) {
        set(key, value);
        // Begins with a change of volume and ends when the slider is released; while muted it does
        // not begin.
        if (isVolumeSetting(key) && !zarn->audio().isMuted())
            zarn->frontend().startAdjustingVolume();
        applySetting(key);
    };
    return newElement<Slider>(
        {.id = row.id,
         .position = position,
         .size = controlSize,
         .value = settings().get(row.id),
         .range = row.range,
         .type = rowType(),
         .listener = onRelease([] { zarn->frontend().stopAdjustingVolume(); }),
         .onValueChanged = onChange});
}

void Settings::onTick(const std::string& key, bool isOn) {
    // A tick that changes nothing ends here, with no events. Should setValue() below report back,
    // that call would end here too, as it passes the stored value.
    if (settings().isOn(key) == isOn) return;
    set(key, isOn);
    // Turning on grayscale turns off sepia and retro; turning a mode off leaves the others alone.
    if (isOn && std::ranges::count(colourModes, key) > 0) {
        for (const char* mode : colourModes) {
            if (mode != key) set(mode, false);
        }
    }
    // One call is enough for all the modes, since each of their keys leads to the same refresh,
    // but it has to follow the loop.
    applySetting(key);

    // A setting can have several rows, and one mode turns the others off.
    for (Element* control : _controls) {
        if (auto* box = dynamic_cast<CheckBox*>(control))
            box->setValue(settings().isOn(box->getID()));
    }
}

} // namespace adventure::menu
