#pragma once

#include "zarn/frontend/element.h"

namespace adventure::menu {

class Image : public Element {
public:
    struct Params {
        std::string id{};
        /// Below "game/images/frontend/".
        std::string path{};
        Size size{};
        /// By default the middle of the screen.
        std::optional<Point> position{};
    };

    Image(Screen& screen, const Params& params);
};

} // namespace adventure::menu
