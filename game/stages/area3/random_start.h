#pragma once

#include <array>
#include <concepts>
#include <cstddef>

namespace game::area3 {

/// A lock's random start, drawn place by place with `drawOne`, and drawn again for as long as it
/// comes out as the answer, so that no lock is ever found already open.
template <std::size_t Places, std::invocable DrawOne>
std::array<int, Places> drawUnlike(const std::array<int, Places>& answer, DrawOne drawOne) {
    std::array<int, Places> drawn{};
    do {
        for (int& place : drawn) place = drawOne();
    } while (drawn == answer);
    return drawn;
}

} // namespace game::area3
