#pragma once

#include "engine/display/group.h"
#include "zarn/types.h"

namespace adventure {

struct TextBandStyle {
    /// A key of the game's fonts.
    std::string font{};
    double fontSize = 12;
    /// The band is never wider than this, and the text wraps inside it.
    double maxWidth = 0;
    /// By default the band is a little wider than its text.
    std::optional<double> width{};
    double cornerRadius = 0;
    bool isBandShown = true;
};

/// Centred text on a dark band, which keeps it legible over any picture. The group's origin is the
/// middle of both, and it follows the player's colour mode.
Handle<engine::Group> newTextBand(const Handle<engine::Group>& parent, const std::string& text,
                                  const TextBandStyle& style);

} // namespace adventure
