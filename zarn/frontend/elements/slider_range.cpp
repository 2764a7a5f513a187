/*
 * Works out which values a slider may take: numbers between two limits, or a list of choices that
 * may be colours. Slider keeps the current value itself and passes it in with each call; only read
 * builds a range, and the other methods leave it unchanged. Numeric results go through clamped,
 * and choices are found by comparing values.
 */
#include "zarn/frontend/elements/slider_range.h"

#include "zarn/core/core.h"
#include "zarn/language/language.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/utilities/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace adventure::menu {
namespace {

namespace json = engine::json;

// Anything that does not read as a number counts as 0.
double numberIn(const Json& value) {
    return json::as<double>(value).value_or(0);
}

/// Keeps the dust of adding tenths out of the settings file.
double tidied(double number) {
    // 0.1 + 0.2 comes out as 0.3 and not 0.30000000000000004.
    constexpr double precision = 1e6;
    return std::round(number * precision) / precision;
}

} // namespace

SliderRange SliderRange::read(const Json& record) {
    SliderRange range;
    if (!record.is_object()) return range;
    json::read(record, "min", range.min);
    json::read(record, "max", range.max);
    range.increment = json::get<double>(record, "increment");
    json::read(record, "colours", range.areColours);
    for (const Json& entry : json::elements(json::at(record, "values"))) {
        // An entry is either a bare value or an object that holds the value and perhaps a text to
        // show for it.
        range.choices.push_back({entry.is_object() ? json::at(entry, "value") : entry,
                                 json::get<std::string>(entry, "display")});
    }
    return range;
}

Json SliderRange::clamped(const Json& value) const {
    // With limits the wrong way round this gives min, where std::clamp would be undefined. Choices
    // pass through unchecked.
    return isNumeric() ? Json(std::max(min, std::min(max, tidied(numberIn(value))))) : value;
}

Json SliderRange::at(double fraction) const {
    const double number = min + fraction * (max - min);
    // An absent increment compares as less than 0, so the number is then left unrounded. From 0 to
    // 50 in steps of 10, a fraction of 0.47 gives 23.5 and so 20.
    return clamped(increment > 0 ? std::round(number / *increment) * *increment : number);
}

double SliderRange::fractionOf(const Json& value) const {
    // Equal limits give 0 and avoid a division by zero.
    return max > min ? std::clamp((numberIn(value) - min) / (max - min), 0.0, 1.0) : 0;
}

int SliderRange::indexOf(const Json& value) const {
    const auto found = std::ranges::find(choices, value, &Choice::value);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

Json SliderRange::step(const Json& value, int direction) const {
    if (isNumeric()) return clamped(numberIn(value) + increment.value_or(1) * direction);
    // An unknown value has index -1, so a step forward from it lands on the first choice.
    const int index = indexOf(value) + direction;
    // Colours go round: of four, a step on from index 3 gives 0 and a step back from 0 gives 3.
    // Other choices stop at either end.
    if (areColours) return valueAt(index < 0 ? count() - 1 : index % count());
    return valueAt(std::clamp(index, 0, count() - 1));
}

Json SliderRange::cycle(const Json& value) const {
    // Needs at least one choice, since it divides by their count; Slider calls it only when the
    // range is not numeric. An unknown value leads to the first choice.
    return valueAt((indexOf(value) + 1) % count());
}

std::string SliderRange::textOf(const Json& value) const {
    const auto choice = std::ranges::find(choices, value, &Choice::value);
    // A choice's own display text goes before anything made from its value.
    if (choice != choices.end() && choice->display) {
        return zarn->language().translate(*choice->display);
    }
    if (const auto text = json::as<std::string>(value)) {
        // A name such as "crossFade" reads as words; anything else, such as a colour's hex, as is.
        const bool isName =
            std::ranges::all_of(*text, [](unsigned char c) { return std::isalnum(c); });
        return zarn->language().translate(isName ? Pondrel::Utilities::splitCamelCase(*text)
                                                 : *text);
    }
    return value.is_null() ? "" : json::write(value);
}

std::optional<Rgba> SliderRange::colourOf(const Json& value) const {
    if (!areColours) return std::nullopt;
    if (const auto hex = json::as<std::string>(value)) return Pondrel::Colour::hexToRGB(*hex);
    const auto& parts = json::elements(value);
    // A list needs three channels, and any further ones are ignored. Without a colour, Slider
    // paints its usual dark back.
    if (parts.size() < 3) return std::nullopt;
    return Rgba{numberIn(parts[0]), numberIn(parts[1]), numberIn(parts[2])};
}

} // namespace adventure::menu
