#pragma once

#include "engine/base/json.h"
#include "zarn/types.h"

namespace adventure::menu {

/// What a slider chooses among: the numbers between two bounds, or else a list of values, which
/// may be colours.
struct SliderRange {
    struct Choice {
        Json value{};
        /// Shown in place of the value.
        std::optional<std::string> display{};
    };

    /// From `min`, `max` and `increment`, or from `values` and `colours`.
    static SliderRange read(const Json& record);

    bool isNumeric() const { return choices.empty(); }
    /// A number is brought within the bounds; anything else counts as 0.
    Json clamped(const Json& value) const;
    /// The number that lies a part of the way along, to the nearest increment.
    Json at(double fraction) const;
    double fractionOf(const Json& value) const;
    /// One step up or down. Only colours go round.
    Json step(const Json& value, int direction) const;
    /// The next choice, and the first after the last.
    Json cycle(const Json& value) const;

    std::string textOf(const Json& value) const;
    /// For hexadecimal texts and lists of components, when the values are colours.
    std::optional<Rgba> colourOf(const Json& value) const;

    double min = 0;
    double max = 1;
    std::optional<double> increment = 0.05;
    std::vector<Choice> choices{};
    bool areColours = false;

private:
    /// -1 for a value that is not in the list.
    int indexOf(const Json& value) const;
    int count() const { return static_cast<int>(choices.size()); }
    const Json& valueAt(int index) const {
        return choices.at(static_cast<std::size_t>(index)).value;
    }
};

} // namespace adventure::menu
