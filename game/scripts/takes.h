#pragma once

#include "game/script.h"
#include "zarn/libs/random/random.h"

#include <fmt/core.h>

#include <string>

namespace game {

/// Sounds that are heard again and again are recorded in several takes, numbered from 1, so that a
/// lamp that keeps catching or a joint that keeps turning does not repeat itself. Each names one
/// take, drawn at random.
inline std::string anyTake(std::string_view sound, int takes) {
    return fmt::format("{}{}", sound, Pondrel::random().inRange(1, takes));
}

/// A failing lamp catching again.
inline std::string lightFlicker() {
    return anyTake("generic-lightFlicker", 5);
}

/// A stiff wheel, hinge or joint giving way.
inline std::string metalSqueak() {
    return anyTake("generic-metalSqueak", 4);
}

} // namespace game
