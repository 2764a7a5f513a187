/*
 * Finds easings by name and works them out. Each family supplies just its slow-starting curve, and
 * the other three forms are made from that by mirroring and by joining halves. An enumeration
 * value is taken apart into a family and a form by division, so the enumeration, the family table
 * and the form names have to keep the same order.
 */
#include "engine/time/easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

using std::numbers::pi;

// Dips below 0 before it rises: at 0.5 it gives about -0.088.
double back(double t) {
    constexpr double overshoot = 1.70158;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A cosine that swings about 0 while its height doubles with every tenth of the time, reaching
// exactly 1 at the end.
double elastic(double t) {
    constexpr double period = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

/// Four parabolas, each a quarter as high as the next.
double bounce(double t) {
    // Runs backwards from 2.75 to 0, so the smallest arc comes first and the curve ends at the top
    // of the tallest.
    const double time = (1 - t) * 2.75;
    const auto arc = [time](double middle, double height) {
        return height - (time - middle) * (time - middle);
    };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5, 1.0 / 4);
    if (time < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

/// A family of four easings, given by the one that starts slowly.
struct Family {
    std::string_view name;
    double (*in)(double);
};

// Both tables are in the order of the Easing enumeration.
constexpr std::array<Family, 10> families{{
    {"Sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    {"Quad", [](double t) { return t * t; }},
    {"Cubic", [](double t) { return std::pow(t, 3); }},
    {"Quart", [](double t) { return std::pow(t, 4); }},
    {"Quint", [](double t) { return std::pow(t, 5); }},
    {"Expo", [](double t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", back},
    {"Elastic", elastic},
    {"Bounce", bounce},
}};
enum class Form { In, Out, InOut, OutIn };
constexpr std::array<std::string_view, 4> formNames{"in", "out", "inOut", "outIn"};
constexpr auto firstOfFamilies = static_cast<std::size_t>(Easing::InSine);

double easeIn(const Family& family, double t) {
    // The ends are fixed here because some curves miss them: Expo gives 2^-10 at 0. The joined
    // forms also rely on it, as they pass values outside 0 to 1.
    return t <= 0 ? 0 : t >= 1 ? 1 : family.in(t);
}

double easeOut(const Family& family, double t) {
    return 1 - easeIn(family, 1 - t);
}

} // namespace

std::optional<Easing> easingNamed(std::string_view name) {
    if (name == "linear") return Easing::Linear;
    if (name == "continuousLoop") return Easing::ContinuousLoop;
    // Counts through the enumeration in step with the loops: "inOutQuad" is 2 + 4 + 2 = 8.
    std::size_t index = firstOfFamilies;
    for (const Family& family : families) {
        for (const std::string_view form : formNames) {
            if (name == std::string(form).append(family.name)) return static_cast<Easing>(index);
            ++index;
        }
    }
    return std::nullopt;
}

double ease(Easing easing, double progress) {
    if (easing == Easing::Linear) return progress;
    // Rises to 1 at half time and returns to 0, so 0.25 and 0.75 both give 0.5.
    if (easing == Easing::ContinuousLoop) return 1 - std::abs(2 * progress - 1);

    // InOutQuad is 8, so the index is 6: family 6 / 4 = 1 and form 6 % 4 = 2.
    const std::size_t index = static_cast<std::size_t>(easing) - firstOfFamilies;
    const Family& family = families.at(index / formNames.size());
    const double firstHalf = 2 * progress;
    const double secondHalf = 2 * progress - 1;
    switch (static_cast<Form>(index % formNames.size())) {
    case Form::In: return easeIn(family, progress);
    case Form::Out: return easeOut(family, progress);
    // The half that is not running stays at 0 or 1. For Quad at 0.25 this is (0.25 + 0) / 2 =
    // 0.125.
    case Form::InOut: return (easeIn(family, firstHalf) + easeOut(family, secondHalf)) / 2;
    case Form::OutIn: return (easeOut(family, firstHalf) + easeIn(family, secondHalf)) / 2;
    }
    return progress;
}

} // namespace engine
