/*
 * Holds one shared blur shader and one shared pixelating shader, and pairs them with the values of
 * a call, which must follow the order of `parameters`.
 */
#include "engine/render/built_in_kernels.h"

#include "engine/display/kernel.h"

#include <algorithm>

namespace engine {
namespace {

// Six pixels to each side are three deviations at `widestBlurPass`. Dividing by the total makes up
// for the tails cut off there.
const auto blurKernel = std::make_shared<const Kernel>(Kernel{
    .name = "blurGaussian",
    .source = R"(
        vec4 kernel(vec2 uv) {
            vec2 stride = vec2(across, down) * texelSize;
            vec4 sum = vec4(0.0);
            float total = 0.0;
            for (int i = -6; i <= 6; ++i) {
                float weight = exp(-0.5 * float(i * i) / (deviation * deviation));
                sum += weight * picture(uv + float(i) * stride);
                total += weight;
            }
            return sum / total;
        })",
    .parameters = {{"across"}, {"down"}, {"deviation"}},
});

const auto pixelateKernel = std::make_shared<const Kernel>(Kernel{
    .name = "pixelate",
    .source = R"(
        vec4 kernel(vec2 uv) {
            vec2 block = numPixels * texelSize;
            return picture((floor(uv / block) + 0.5) * block);
        })",
    .parameters = {{"numPixels"}},
});

} // namespace

KernelCall blurPass(Point direction, double deviation) {
    return {blurKernel, {direction.x, direction.y, deviation}};
}

// Values below 1 become 1, as the shader divides by the block size. With 10, pixels 20 to 29 all
// show what lies at 25.
KernelCall pixelate(double numPixels) {
    return {pixelateKernel, {std::max(numPixels, 1.0)}};
}

} // namespace engine
