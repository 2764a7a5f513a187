#pragma once

#include "zarn/frontend/screens/page.h"
#include "zarn/frontend/screens/setting_rows.h"

namespace adventure::menu {

/// The player's settings. A change is in force at once; Back writes the file, and cancel does not.
class Settings : public Page {
public:
    Settings() : Page("settings", "|Settings|") {}

    /// Lists the rows anew, and makes the game follow every one of them.
    void refresh() override;
    void toggleAdvancedSettings();
    bool isAdvancedShowing() const { return _isAdvancedShowing; }
    /// Changes a setting in memory, between the events that announce it.
    void set(const std::string& key, const Json& value);

private:
    void buildContent() override;
    void onShow(const PopupArguments&) override;
    void onHide() override;
    void onBack() override;

    void addRow(const SettingRow& row);
    Element& addCheckBox(const SettingRow& row, Point position);
    Element& addSlider(const SettingRow& row, Point position);
    void onTick(const std::string& key, bool isOn);

    std::vector<SettingRow> _rows;
    ScrollView* _view = nullptr;
    std::vector<Element*> _controls;
    Button* _advancedButton = nullptr;
    bool _isAdvancedShowing = false;
};

} // namespace adventure::menu
