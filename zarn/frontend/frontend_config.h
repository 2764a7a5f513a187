#pragma once

#include "zarn/types.h"

#include <map>
#include <optional>
#include <string>

namespace adventure::menu {

/// The type of one kind of menu text, as chosen for the running platform.
struct FontRole {
    /// A font key; empty for the system's font.
    std::string name{};
    double size = 14;
    Point offset{};
    std::optional<Rgba> fillColour{};
};

/// The picture that stands in for the game's name on the main menu.
struct TitleImage {
    std::string path{};
    Size size{};
    Point offset{};
    Point scale{1, 1};
};

/// The contents of "frontend.cfg".
struct FrontendConfig {
    static FrontendConfig read();

    /// The three layers of the backdrop, from the back.
    std::optional<std::string> image{};
    std::optional<Rgba> colour{};
    std::optional<std::string> stage{};

    std::map<std::string, FontRole, std::less<>> fonts{};
    std::optional<TitleImage> titleImage{};
    /// From one button of the main menu to the next, in button heights.
    double buttonGap = 1.6;
    double buttonOffset = 0;
    /// The colour of whatever is pointed at.
    Rgba primaryColour{1, 163 / 255.0, 1 / 255.0};
    /// Addresses by social button. They are not settings, which an imported game could change.
    std::map<std::string, std::string, std::less<>> socialLinks{};
    bool placeSocialButtonsAtBottom = false;
    bool closeMainMenuOnPress = false;
    bool blurCurrentStage = false;
    /// For a role that is not configured.
    FontRole primaryFont{.size = 30};
};

} // namespace adventure::menu
