#pragma once

#include "engine/base/geometry.h"
#include "engine/base/rgba.h"
#include "engine/files/file_path.h"

#include <map>
#include <memory>
#include <variant>

namespace engine {

class Texture;

struct Gradient {
    enum class Direction { Down, Up, Right, Left };

    Rgba from{};
    Rgba to{};
    Direction direction = Direction::Down;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

/// A picture file stretched over a shape; the variant that suits the screen's density is used.
struct ImagePaint {
    FilePath path{};
};

/// What fills a shape. The monostate is no fill at all.
using Paint = std::variant<std::monostate, Rgba, Gradient, ImagePaint, std::shared_ptr<Texture>>;

/// A built-in filter ("pixelate": numPixels; "sepia": intensity; "grayscale"; "blurGaussian":
/// blurSize, sigma) or a kernel defined with Display::defineKernel, with its parameters.
struct Effect {
    std::string name{};
    std::map<std::string, double> parameters{};

    friend bool operator==(const Effect&, const Effect&) = default;
};

/// A picture whose brightness says how much of an object shows and takes touches. It has one unit
/// for each pixel of exactly that file and is centred on `position`, in the object's own
/// coordinates. Everything outside it is hidden.
struct Mask {
    FilePath path{};
    Point position{};
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
};

} // namespace engine
