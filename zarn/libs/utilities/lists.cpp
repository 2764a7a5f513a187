/*
 * Finds the nearest number in a list and draws random indices.
 */
#include "zarn/libs/utilities/lists.h"

#include "zarn/libs/random/random.h"

#include <cmath>

namespace Pondrel::Utilities {

std::optional<std::size_t> findNearestValue(std::span<const double> list, double number) {
    if (list.empty()) return std::nullopt;
    const auto distance = [number](double value) { return std::abs(value - number); };
    return std::ranges::min_element(list, {}, distance) - list.begin();
}

std::size_t randomIndex(std::size_t count) {
    // The count must not be 0, as the remainder would be undefined.
    return random().general()() % count;
}

} // namespace Pondrel::Utilities
