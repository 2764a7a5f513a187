/*
 * Reads the free values of a prop's data leniently, each accessor asking for one type and falling
 * back to zero or empty. A `Property` holds only a pointer, so the JSON must outlive it.
 */
#include "zarn/props/property.h"

#include "engine/base/json.h"

#include <fmt/core.h>

namespace adventure {

namespace json = engine::json;

Property::operator bool() const {
    return !_value->is_null() && *this != false;
}

int Property::integer() const {
    return json::as<int>(*_value).value_or(0);
}

double Property::number() const {
    return json::as<double>(*_value).value_or(0);
}

std::string Property::text() const {
    if (_value->is_number()) return fmt::format("{}", number());
    return json::as<std::string>(*_value).value_or("");
}

std::vector<Property> Property::elements() const {
    const auto& elements = json::elements(*_value);
    return std::vector<Property>(elements.begin(), elements.end());
}

Property Property::operator[](std::string_view key) const {
    return Property(json::at(*_value, key));
}

bool Property::operator==(std::string_view text) const {
    // A value of another type gives an empty optional, which equals nothing. So an absent key is
    // not equal to "", although `text()` returns "" for it. The number and boolean overloads work
    // alike.
    return json::as<std::string>(*_value) == text;
}

bool Property::operator==(double number) const {
    return json::as<double>(*_value) == number;
}

bool Property::operator==(bool truth) const {
    return json::as<bool>(*_value) == truth;
}

bool Property::operator==(const Property& other) const {
    return *_value == *other._value;
}

} // namespace adventure
