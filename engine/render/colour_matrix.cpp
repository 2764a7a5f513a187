/*
 * Builds ready-made colour mixes and chains them by matrix product, with the weights stored row by
 * row, so that row r, column c sits at r * 3 + c.
 */
#include "engine/render/colour_matrix.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColourMatrix ColourMatrix::grayscale() {
    return {{0.299F, 0.587F, 0.114F, 0.299F, 0.587F, 0.114F, 0.299F, 0.587F, 0.114F}};
}

ColourMatrix ColourMatrix::sepia(double intensity) {
    constexpr std::array full{0.393F, 0.769F, 0.189F, 0.349F, 0.686F,
                              0.168F, 0.272F, 0.534F, 0.131F};
    // An intensity outside 0 to 1 is clamped. Each weight then moves that share of the way from
    // the identity, so 0.5 makes the first one (1 + 0.393) / 2 = 0.6965.
    const auto share = static_cast<float>(std::clamp(intensity, 0.0, 1.0));
    ColourMatrix matrix;
    for (std::size_t i = 0; i < full.size(); ++i) {
        matrix.weights[i] = std::lerp(matrix.weights[i], full[i], share);
    }
    return matrix;
}

ColourMatrix ColourMatrix::tint(Rgba colour) {
    return {{static_cast<float>(colour.r), 0, 0, 0, static_cast<float>(colour.g), 0, 0, 0,
             static_cast<float>(colour.b)}};
}

ColourMatrix ColourMatrix::operator*(const ColourMatrix& inner) const {
    // The sums below must start from zeros, and a default ColourMatrix would be the identity.
    ColourMatrix product{{}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            for (std::size_t i = 0; i < 3; ++i) {
                product.weights[row * 3 + column] +=
                    weights[row * 3 + i] * inner.weights[i * 3 + column];
            }
        }
    }
    return product;
}

} // namespace engine
