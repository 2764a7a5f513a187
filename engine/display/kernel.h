#pragma once

#include <string>
#include <vector>

namespace engine {

/// A custom effect. `source` is GLSL ES 3.00 that defines `vec4 kernel(vec2 uv)`, with uv running
/// from 0 to 1 across the object. It may use `vec4 picture(vec2 uv)`, `float time` in seconds,
/// `vec2 texelSize`, and a float of each parameter's name. Colours are premultiplied, the picture's
/// edge repeats outside it, and tint and alpha are applied afterwards.
struct Kernel {
    struct Parameter {
        std::string name{};
        double defaultValue = 0;
        double minimum = 0;
        double maximum = 1;
    };

    std::string name{};
    std::string source{};
    std::vector<Parameter> parameters{};
    /// Redraws every frame; otherwise `time` moves on only when something else is redrawn.
    bool isTimeDriven = false;
};

} // namespace engine
