/*
 * Does the part of the conversion between Json and typed values that needs the full JSON library,
 * so that users of the templates need not include it. Single values decode through as, which
 * refuses a wrong type or a number out of range, and the functions in detail let the container
 * templates walk and build arrays and objects.
 */
#include "engine/base/json_codec.h"

#include "engine/base/json.h"

namespace engine::json {
namespace {

// On failure the value keeps what it held.
template <typename T>
bool decodePlain(const Json& json, T& value) {
    auto decoded = as<T>(json);
    if (decoded) value = std::move(*decoded);
    return decoded.has_value();
}

} // namespace

bool decodeInto(const Json& json, bool& value) {
    return decodePlain(json, value);
}

bool decodeInto(const Json& json, int& value) {
    return decodePlain(json, value);
}

bool decodeInto(const Json& json, long& value) {
    return decodePlain(json, value);
}

bool decodeInto(const Json& json, double& value) {
    return decodePlain(json, value);
}

bool decodeInto(const Json& json, std::string& value) {
    return decodePlain(json, value);
}

bool decodeInto(const Json& json, Duration& value) {
    const auto milliseconds = as<double>(json);
    if (milliseconds) value = Duration(*milliseconds);
    return milliseconds.has_value();
}

bool decodeInto(const Json& json, Point& value) {
    // When x decodes but y does not, the answer is false with x already overwritten.
    return decodeInto(at(json, "x"), value.x) && decodeInto(at(json, "y"), value.y);
}

bool decodeInto(const Json& json, std::set<std::string>& value) {
    value.clear();
    for (const auto& [name, member] : members(json)) {
        // {"a": true, "b": false, "c": null, "d": 0} gives a and d.
        if (isSet(member)) value.insert(name);
    }
    return json.is_object();
}

void encode(Json& json, bool value) {
    json = value;
}

void encode(Json& json, int value) {
    json = value;
}

void encode(Json& json, long value) {
    json = value;
}

void encode(Json& json, double value) {
    json = value;
}

void encode(Json& json, const std::string& value) {
    json = value;
}

void encode(Json& json, Duration value) {
    json = value.count();
}

void encode(Json& json, Point value) {
    json = {{"x", value.x}, {"y", value.y}};
}

void encode(Json& json, const std::set<std::string>& value) {
    // An empty set thus becomes {} and not null, which decodeInto would refuse.
    json = Json::object();
    for (const auto& name : value) json[name] = true;
}

bool isNull(const Json& json) {
    return json.is_null();
}

bool isSet(const Json& json) {
    return !json.is_null() && as<bool>(json).value_or(true);
}

namespace detail {

std::optional<std::vector<const Json*>> elementsOf(const Json& json) {
    if (!json.is_array()) return std::nullopt;
    std::vector<const Json*> result;
    // The pointers lead into json and hold only while it lives unchanged.
    for (const Json& element : json) result.push_back(&element);
    return result;
}

std::optional<std::map<std::string, const Json*>> membersOf(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    std::map<std::string, const Json*> result;
    for (const auto& [name, member] : members(json)) result[name] = &member;
    return result;
}

void makeArray(Json& json) {
    json = Json::array();
}

void makeObject(Json& json) {
    json = Json::object();
}

Json& addElement(Json& array) {
    // Appends a null and returns it; the next append may move the elements, so fill it first.
    return array.emplace_back();
}

Json& addMember(Json& object, const std::string& name) {
    return object[name];
}

} // namespace detail
} // namespace engine::json
