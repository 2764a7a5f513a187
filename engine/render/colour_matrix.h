#pragma once

#include "engine/base/rgba.h"

#include <array>

namespace engine {

/// Mixes red, green and blue. Being linear, it gives the same picture whether it is applied to a
/// group as a whole or to each thing in it, so it needs no intermediate picture.
struct ColourMatrix {
    /// A row for each component of the result.
    std::array<float, 9> weights{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static ColourMatrix grayscale();
    static ColourMatrix sepia(double intensity);
    static ColourMatrix tint(Rgba colour);

    /// `inner` first, then this.
    ColourMatrix operator*(const ColourMatrix& inner) const;

    friend bool operator==(const ColourMatrix&, const ColourMatrix&) = default;
};

} // namespace engine
