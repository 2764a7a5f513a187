#pragma once

#include <functional>
#include <string>

namespace adventure {

/// Is told which of a popup's buttons was released, counting from 1 on the left.
using PopupCallback = std::function<void(int index)>;

/// The index of "Yes" in every popup that asks a question.
inline constexpr int popupYes = 2;

/// What one showing of a popup is about.
struct PopupArguments {
    /// For "gameExported": the game's ID.
    std::string id{};
    /// For "newLocation": the location's ID.
    std::string location{};
    /// For "notice".
    std::string title{};
    std::string caption{};
};

} // namespace adventure
