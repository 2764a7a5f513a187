/*
 * Draws a painting through the effect whose name it is given. Grayscale and sepia only recolour
 * the canvas, while pixelation and defined kernels go through `drawThroughKernel`. Built-in names
 * are compared first, so they win over a kernel defined under the same name.
 */
#include "engine/display/effects.h"

#include "engine/base/diagnostics.h"
#include "engine/base/duration.h"
#include "engine/render/built_in_kernels.h"

#include <algorithm>

namespace engine {
namespace {

double parameter(const Effect& effect, const std::string& name, double otherwise) {
    const auto found = effect.parameters.find(name);
    return found == effect.parameters.end() ? otherwise : found->second;
}

/// `blurSize` is the width of the bell, three deviations to each side, and `sigma` can narrow it.
double blurDeviation(const Effect& effect) {
    // With neither given this is 8 / 6, about 1.33; a `sigma` of 1 narrows it to 1.
    return std::min(parameter(effect, "blurSize", 8) / 6, parameter(effect, "sigma", 128));
}

} // namespace

void Effects::define(Kernel kernel) {
    // The slot is looked up before the move, which may empty `kernel.name`. Defining a name again
    // puts a new object there, and the old one stays unchanged for whoever still holds it.
    auto& defined = _kernels[kernel.name];
    defined = std::make_shared<const Kernel>(std::move(kernel));
}

double Effects::seconds() const {
    // It starts again each hour, before a shader's floats become too coarse to animate with.
    constexpr std::uint64_t ticksPerHour = std::uint64_t{3600} * ticksPerSecond;
    // The remainder is taken in whole ticks, so the result stays below 3600 and loses nothing to
    // rounding beforehand.
    return static_cast<double>(_ticks % ticksPerHour) / ticksPerSecond;
}

void Effects::draw(const Canvas& canvas, const Effect& effect, const Bounds& area,
                   const Canvas::Painter& paint) const {
    if (effect.name == "grayscale") return paint(canvas.recoloured(ColourMatrix::grayscale()));
    if (effect.name == "sepia") {
        return paint(canvas.recoloured(ColourMatrix::sepia(parameter(effect, "intensity", 1))));
    }
    if (effect.name == "pixelate") {
        return canvas.drawThroughKernel(area, pixelate(parameter(effect, "numPixels", 4)), paint);
    }
    if (effect.name == "blurGaussian") {
        const double deviation = blurDeviation(effect);
        // A size or `sigma` of 0 or less means no blur, and the painting is drawn directly.
        return deviation > 0 ? canvas.drawBlurred(area, deviation, paint) : paint(canvas);
    }
    if (const auto found = _kernels.find(effect.name); found != _kernels.end()) {
        return canvas.drawThroughKernel(area, call(found->second, effect), paint);
    }
    _diagnostics.reportMissing("effect", effect.name);
    paint(canvas);
}

KernelCall Effects::call(const std::shared_ptr<const Kernel>& kernel, const Effect& effect) const {
    KernelCall call{kernel};
    // Values follow the order of the kernel's declarations. Parameters it does not declare are
    // ignored.
    for (const Kernel::Parameter& declared : kernel->parameters) {
        call.values.push_back(parameter(effect, declared.name, declared.defaultValue));
    }
    if (kernel->isTimeDriven) call.seconds = seconds();
    return call;
}

} // namespace engine
