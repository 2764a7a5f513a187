#pragma once

#include "engine/display/kernel.h"
#include "engine/render/canvas.h"

namespace engine {

class Diagnostics;

/// The built-in filters and the kernels that have been defined, by name.
class Effects {
public:
    explicit Effects(Diagnostics& diagnostics) : _diagnostics(diagnostics) {}

    void define(Kernel kernel);
    bool has(const std::string& name) const { return _kernels.contains(name); }

    void advance() { ++_ticks; }
    /// The time that kernels read.
    double seconds() const;

    /// Draws a painting that covers `area` through an effect. One that is unknown is reported and
    /// passed over.
    void draw(const Canvas& canvas, const Effect& effect, const Bounds& area,
              const Canvas::Painter& paint) const;

private:
    KernelCall call(const std::shared_ptr<const Kernel>& kernel, const Effect& effect) const;

    Diagnostics& _diagnostics;
    std::map<std::string, std::shared_ptr<const Kernel>> _kernels;
    std::uint64_t _ticks = 0;
};

} // namespace engine
