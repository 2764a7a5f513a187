#pragma once

namespace engine {

/// A colour with straight alpha; every component runs from 0 to 1.
struct Rgba {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Rgba grey(double level, double alpha = 1) {
        return {level, level, level, alpha};
    }
    constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline constexpr Rgba white = Rgba::grey(1);
inline constexpr Rgba black = Rgba::grey(0);
inline constexpr Rgba transparent = Rgba::grey(0, 0);

} // namespace engine
