/*
 * Parses and writes JSON text and reads members out of it tolerantly. The lookups build on each
 * other: read goes through get or at, at searches members, and members falls back to a static
 * empty object, so a missing or mistyped value ends as null or an untouched field. References
 * handed out point into the value passed in or to a static, so that value must outlive them.
 */
#include "engine/base/json.h"

namespace engine::json {
namespace {

constexpr std::size_t maxTextBytes = 32 << 20;
/// Copying and writing a value recurse, so deeper nesting could overflow the stack.
constexpr int maxDepth = 100;

} // namespace

std::optional<Json> parse(std::string_view text) {
    if (text.size() > maxTextBytes) return std::nullopt;
    struct TooDeep {};
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) throw TooDeep{};
        return true;
    };
    try {
        // With exceptions off, malformed text comes back as a discarded value, while limitDepth
        // stops the parse by throwing TooDeep.
        Json value = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
        if (value.is_discarded()) return std::nullopt;
        return std::optional<Json>(std::in_place, std::move(value));
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

std::string write(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& at(const Json& object, std::string_view key) {
    static const Json null;
    const auto& all = members(object);
    const auto member = all.find(key);
    return member == all.end() ? null : member->second;
}

const Json::array_t& elements(const Json& value) {
    static const Json::array_t none;
    return value.is_array() ? value.get_ref<const Json::array_t&>() : none;
}

const Json::object_t& members(const Json& value) {
    static const Json::object_t none;
    return value.is_object() ? value.get_ref<const Json::object_t&>() : none;
}

void read(const Json& object, std::string_view key, Duration& field) {
    if (const auto milliseconds = get<double>(object, key)) field = Duration(*milliseconds);
}

void read(const Json& object, std::string_view key, Point& field) {
    read(at(object, key), "x", field.x);
    read(at(object, key), "y", field.y);
}

void read(const Json& object, std::string_view key, Rgba& field) {
    std::vector<double> parts;
    read(object, key, parts);
    // [1, 0.5, 0] gets alpha 1; fewer than three numbers leave the field alone.
    if (parts.size() >= 3) field = {parts[0], parts[1], parts[2], parts.size() > 3 ? parts[3] : 1};
}

} // namespace engine::json
