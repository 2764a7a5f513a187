#pragma once

#include "zarn/frontend/elements/slider_range.h"

namespace adventure::menu {

/// One line of the settings screen.
struct SettingRow {
    /// A row without a control only shows its value.
    enum class Control { None, CheckBox, Slider };

    /// The setting's key.
    std::string id{};
    std::string name{};
    /// A heading opens every run of rows with the same one.
    std::string category{};
    Control control = Control::None;
    SliderRange range{};
    /// For a setting that has none.
    Json value{};
    bool advanced = false;
    /// Tells apart two rows of one setting.
    std::optional<int> index{};
};

/// The rows that every game has, then those of "settings.cfg", less any that are not for this
/// device or this build.
std::vector<SettingRow> readSettingRows();

} // namespace adventure::menu
