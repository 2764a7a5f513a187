/*
 * Keeps the game's name and optional nickname, set on construction and from then on only read
 * through the getters.
 */
#pragma once

#include <optional>
#include <string>

namespace adventure {

/// What the game is called.
class Game {
public:
    Game();

    const std::string& getName() const { return _name; }
    const std::optional<std::string>& getNickname() const { return _nickname; }

private:
    std::string _name = "|Untitled Adventure|";
    std::optional<std::string> _nickname;
};

} // namespace adventure
