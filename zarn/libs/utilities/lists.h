#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

/// Small operations on lists and maps. Indices count from 0.
namespace Pondrel::Utilities {

/// The index of the first element equal to the value.
template <typename List, typename Value>
std::optional<std::size_t> indexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    if (found == std::end(list)) return std::nullopt;
    return static_cast<std::size_t>(std::distance(std::begin(list), found));
}

/// Whether a list has the value among its elements, or a map among its values.
template <typename Table, typename Value>
bool tableContains(const Table& table, const Value& value) {
    if constexpr (requires { typename Table::mapped_type; }) {
        return std::ranges::any_of(table, [&](const auto& entry) { return entry.second == value; });
    } else {
        return indexOf(table, value).has_value();
    }
}

/// The index of the nearest number, or of the first of several as near.
std::optional<std::size_t> findNearestValue(std::span<const double> list, double number);

template <typename Table>
std::size_t countTable(const Table& table) {
    return std::size(table);
}

template <typename List>
List& reverseTable(List& list) {
    std::ranges::reverse(list);
    return list;
}

/// An index below `count`, from the general generator: shuffling leaves other draws alone.
std::size_t randomIndex(std::size_t count);

template <typename List>
List& shuffleTable(List& list) {
    for (std::size_t count = std::size(list); count > 1; --count) {
        std::swap(list[count - 1], list[randomIndex(count)]);
    }
    return list;
}

/// Sorts numbers, or texts that hold numbers, with the largest first.
template <typename List>
List& sortTable(List& list) {
    std::ranges::stable_sort(list, std::ranges::greater(), [](const auto& element) -> double {
        if constexpr (requires { element.c_str(); }) {
            return std::strtod(element.c_str(), nullptr);
        } else {
            return element;
        }
    });
    return list;
}

} // namespace Pondrel::Utilities
