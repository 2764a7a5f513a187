#pragma once

#include "engine/base/json_fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace adventure {

/// A view of one free key of a prop's data: `prop.property("state") == "on"`. A key that is absent
/// or of another type reads as zero or empty.
class Property {
public:
    explicit Property(const engine::Json& value) : _value(&value) {}

    /// Whether the key holds anything other than false.
    explicit operator bool() const;

    int integer() const;
    double number() const;
    /// A number reads as its digits.
    std::string text() const;
    /// The members of a list.
    std::vector<Property> elements() const;
    /// A member of a record.
    Property operator[](std::string_view key) const;
    const engine::Json& json() const { return *_value; }

    bool operator==(std::string_view text) const;
    bool operator==(const char* text) const { return *this == std::string_view(text); }
    bool operator==(double number) const;
    bool operator==(int number) const { return *this == static_cast<double>(number); }
    bool operator==(bool truth) const;
    bool operator==(const Property& other) const;

private:
    const engine::Json* _value;
};

} // namespace adventure
