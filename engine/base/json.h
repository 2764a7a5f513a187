#pragma once

#include "engine/base/duration.h"
#include "engine/base/geometry.h"
#include "engine/base/json_fwd.h"
#include "engine/base/rgba.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Forgiving access to JSON from outside: a value that is absent or of the wrong type reads as
/// nothing, and none of these throws.
namespace engine::json {

/// Nothing when the text is not JSON, or is absurdly large or deep.
std::optional<Json> parse(std::string_view text);
/// Compact JSON text; bytes that are not UTF-8 are replaced.
std::string write(const Json& value);

/// The object's member, or null.
const Json& at(const Json& object, std::string_view key);
/// The elements of an array; none for any other value.
const Json::array_t& elements(const Json& value);
/// The members of an object; none for any other value.
const Json::object_t& members(const Json& value);

/// The value as a bool, a number or a string. A number that T cannot hold is nothing.
template <typename T>
std::optional<T> as(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!value.is_number()) return std::nullopt;
        const auto number = value.get<double>();
        using Limits = std::numeric_limits<T>;
        if (number >= Limits::lowest() && number < static_cast<double>(Limits::max())) {
            return static_cast<T>(number);
        }
    } else {
        static_assert(std::is_same_v<T, std::string>);
        if (value.is_string()) return value.get<std::string>();
    }
    return std::nullopt;
}

template <typename T>
std::optional<T> get(const Json& object, std::string_view key) {
    return as<T>(at(object, key));
}

/// Sets a field from the object's member, and leaves its default alone when there is none.
template <typename T>
void read(const Json& object, std::string_view key, T& field) {
    if (auto value = get<T>(object, key)) field = std::move(*value);
}

template <typename T>
void read(const Json& object, std::string_view key, std::optional<T>& field) {
    if (auto value = get<T>(object, key)) field = std::move(value);
}

/// Elements of the wrong type are left out.
template <typename T>
void read(const Json& object, std::string_view key, std::vector<T>& field) {
    const Json& list = at(object, key);
    if (!list.is_array()) return;
    field.clear();
    for (const Json& element : list) {
        if (auto value = as<T>(element)) field.push_back(std::move(*value));
    }
}

/// A number of milliseconds.
void read(const Json& object, std::string_view key, Duration& field);
/// An object with `x` and `y`.
void read(const Json& object, std::string_view key, Point& field);
/// A list of three or four components.
void read(const Json& object, std::string_view key, Rgba& field);

} // namespace engine::json
