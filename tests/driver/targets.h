#pragma once

#include "engine/base/geometry.h"
#include "engine/display/screen.h"
#include "tests/driver/words.h"

#include <optional>
#include <string>

namespace test {

/// Reads a target ("X Y" in pixels, "prop:ID", "prop:ID[key=value]", "hud:NAME", "item:ID" or
/// "text:WORDS") and gives a point of the content area at which a player could click it. A target
/// that is absent, hidden or covered is a DriverError. With `pixelsOf`, pixels are those of a
/// screen of that shape, and name the same place of the stage on a screen of any other. With
/// `reach`, a thing is looked for only within it, as a cursor that keeps off the screen's very
/// edge goes no further; with `margin`, a point of a prop is one that has the prop all round it
/// that far, where the prop is big enough, as a cursor that stops near a point must still be
/// over the thing.
engine::Point readTarget(Words& words, const engine::Screen* pixelsOf = nullptr,
                         std::optional<engine::Bounds> reach = {}, double margin = 0);

/// Where "prop:ID" (or "prop:ID[key=value]") is drawn, in content units, whether or not it can
/// be clicked: the box that `state` gives a prop without a hotspot. Throws when there is none.
engine::Bounds drawnBoundsOf(const std::string& target);

/// Where the first visible point of interest whose id begins so lies, in content units. Throws
/// when there is none.
engine::Point placeOf(const std::string& pointOfInterest);
/// The driver's target for a point in content units.
std::string targetAt(engine::Point point);
inline std::string targetOf(const std::string& pointOfInterest) {
    return targetAt(placeOf(pointOfInterest));
}

} // namespace test
