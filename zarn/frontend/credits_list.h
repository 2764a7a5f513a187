#pragma once

#include <string>
#include <vector>

namespace adventure {

/// The contents of "credits.cfg", for the menu's screen and for the roll at the end of the game.
struct CreditsList {
    /// A run of entries of one category. The texts are as they stand in the file, untranslated.
    struct Section {
        std::string title{};
        std::vector<std::string> names{};
    };

    static CreditsList read();

    std::vector<Section> sections{};
    /// Of the menu's screen, in units a frame.
    double scrollSpeed = 0.25;
};

} // namespace adventure
