/*
 * Converts between Json and typed values by overloads that call each other: a container's
 * decodeInto or encode handles the outer array or object and passes each element to the overload
 * for its type, down to the single values. Json is only forward-declared here, so the templates
 * reach inside it through the functions in detail. Decoding stops at the first part that does not
 * fit, and the target may then be partly filled; decode hides that by returning nothing.
 */
#pragma once

#include "engine/base/duration.h"
#include "engine/base/geometry.h"
#include "engine/base/json_fwd.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Turns JSON into typed values and back, without the cost of compiling the JSON library. It knows
/// bool, int, long, double, std::string, Duration and Point, and vectors, arrays, optionals and
/// maps by name of those. A set of names is stored as an object whose members are `true`.
///
/// A `decodeInto` answers false when the value, or any part of it, is of another type.
namespace engine::json {

bool decodeInto(const Json& json, bool& value);
bool decodeInto(const Json& json, int& value);
bool decodeInto(const Json& json, long& value);
bool decodeInto(const Json& json, double& value);
bool decodeInto(const Json& json, std::string& value);
bool decodeInto(const Json& json, Duration& value);
bool decodeInto(const Json& json, Point& value);
bool decodeInto(const Json& json, std::set<std::string>& value);
// The templates are declared ahead of their bodies so that they can nest in any order. A call
// inside a template finds only overloads declared before it, or in the namespaces of its
// arguments, and for Json and the std types engine::json is not among those.
template <typename T>
bool decodeInto(const Json& json, std::optional<T>& value);
template <typename T>
bool decodeInto(const Json& json, std::vector<T>& value);
template <typename T, std::size_t size>
bool decodeInto(const Json& json, std::array<T, size>& value);
template <typename T>
bool decodeInto(const Json& json, std::map<std::string, T>& value);

void encode(Json& json, bool value);
void encode(Json& json, int value);
void encode(Json& json, long value);
void encode(Json& json, double value);
void encode(Json& json, const std::string& value);
void encode(Json& json, Duration value);
void encode(Json& json, Point value);
void encode(Json& json, const std::set<std::string>& value);
template <typename T>
void encode(Json& json, const std::optional<T>& value);
template <typename T>
void encode(Json& json, const std::vector<T>& value);
template <typename T, std::size_t size>
void encode(Json& json, const std::array<T, size>& value);
template <typename T>
void encode(Json& json, const std::map<std::string, T>& value);

template <typename T>
std::optional<T> decode(const Json& json) {
    // T must be default constructible. A half-decoded value is dropped with this local.
    T value{};
    if (decodeInto(json, value)) return value;
    return std::nullopt;
}

bool isNull(const Json& json);
/// Neither null nor false.
bool isSet(const Json& json);

namespace detail {

// Nothing when json is not an array. Pointers stand in for the elements because Json is an
// incomplete type here.
std::optional<std::vector<const Json*>> elementsOf(const Json& json);
std::optional<std::map<std::string, const Json*>> membersOf(const Json& json);
void makeArray(Json& json);
void makeObject(Json& json);
Json& addElement(Json& array);
Json& addMember(Json& object, const std::string& name);

template <typename List>
void encodeList(Json& json, const List& list) {
    makeArray(json);
    // Naming the element type matters for std::vector<bool>: its proxy elements become a real
    // bool, which picks the bool overload of encode.
    for (const typename List::value_type& element : list) encode(addElement(json), element);
}

} // namespace detail

template <typename T>
bool decodeInto(const Json& json, std::optional<T>& value) {
    value = decode<T>(json);
    // Tests whether a value is present, not what it is, so a decoded false or 0 succeeds. Null
    // succeeds as an empty optional; a wrong type also empties it but answers false.
    return value || isNull(json);
}

template <typename T>
bool decodeInto(const Json& json, std::vector<T>& value) {
    const auto elements = detail::elementsOf(json);
    if (!elements) return false;
    value.clear();
    for (const Json* element : *elements) {
        // Decoding into a local first means that an element that fails is never added, though
        // those before it stay in value.
        T decoded{};
        if (!decodeInto(*element, decoded)) return false;
        value.push_back(std::move(decoded));
    }
    return true;
}

template <typename T, std::size_t size>
bool decodeInto(const Json& json, std::array<T, size>& value) {
    const auto elements = detail::elementsOf(json);
    // The length must match exactly: [1, 2] for an array of three is refused before anything is
    // written.
    if (!elements || elements->size() != size) return false;
    for (std::size_t i = 0; i < size; ++i) {
        if (!decodeInto(*(*elements)[i], value[i])) return false;
    }
    return true;
}

template <typename T>
bool decodeInto(const Json& json, std::map<std::string, T>& value) {
    const auto members = detail::membersOf(json);
    if (!members) return false;
    value.clear();
    for (const auto& [name, member] : *members) {
        // value[name] adds a default member before decoding, so a failed member stays in the map.
        if (!decodeInto(*member, value[name])) return false;
    }
    return true;
}

template <typename T>
void encode(Json& json, const std::optional<T>& value) {
    // An empty optional writes nothing. Inside a container json is a freshly added null, so {1,
    // nothing} becomes [1, null]; a caller that passes json with content in it keeps that content.
    if (value) encode(json, *value);
}

template <typename T>
void encode(Json& json, const std::vector<T>& value) {
    detail::encodeList(json, value);
}

template <typename T, std::size_t size>
void encode(Json& json, const std::array<T, size>& value) {
    detail::encodeList(json, value);
}

template <typename T>
void encode(Json& json, const std::map<std::string, T>& value) {
    detail::makeObject(json);
    for (const auto& [name, member] : value) encode(detail::addMember(json, name), member);
}

} // namespace engine::json
