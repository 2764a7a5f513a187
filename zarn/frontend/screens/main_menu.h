#pragma once

#include "zarn/frontend/social_row.h"

namespace adventure::menu {

class Button;

/// The game's title over a column of buttons. Showing it clears away whatever was open over the
/// stage, and saves the game.
class MainMenu : public Screen {
public:
    MainMenu() : Screen("mainMenu") {}

    bool input(const PointerInput& input) override;

private:
    void build() override;
    void onShow(const PopupArguments&) override;
    void onUpdate() override { offerNewOrResume(); }

    /// Answers where the column of buttons begins.
    Point addTitle();
    void addColumn(Point top);
    void offerNewOrResume();

    Button* _new = nullptr;
    Button* _resume = nullptr;
    std::optional<SocialRow> _socialRow;
};

} // namespace adventure::menu
