/*
 * Turns one ready command at a time into OpenGL state and triangles. `aimAt` has to come first,
 * since it fixes the window, the projection and the row order that later draws use. `draw` then
 * picks a cached program by the command's features, sets its uniforms, chooses blending and
 * clipping, and uploads the mesh into the buffers that the constructor left bound. Nothing here
 * binds them again, so the vertex array and array buffer bindings have to last between draws.
 */
#include "engine/render/brush.h"

#include "engine/base/diagnostics.h"
#include "engine/display/kernel.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

/// From the pixels drawn to those of a texture, given the way to its unit square.
Transform texelsFromPixels(const GlTexture& texture, const Transform& unitFromPixels) {
    return Transform::scaling(texture.size().width, texture.size().height) * unitFromPixels;
}

GlTexture::Filter filterFor(const Transform& texels) {
    // Up to this reduction the four texels around each pixel leave none out.
    constexpr double mostWithoutMipmaps = 2.05;

    // Scales are texels to a pixel, so 3 stands for a picture shown at a third of its size.
    if (std::max(texels.xScale(), texels.yScale()) > mostWithoutMipmaps) {
        return GlTexture::Filter::Mipmapped;
    }
    const auto isNear = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    // At one texel to a pixel with a whole offset, each pixel centre meets a texel centre. An
    // offset of 0.5 would fall between two and calls for blending.
    const bool isOneToOne = texels.isUpright() && isNear(texels.a, 1) && isNear(texels.d, 1) &&
                            isNear(texels.tx, std::round(texels.tx)) &&
                            isNear(texels.ty, std::round(texels.ty));
    return isOneToOne ? GlTexture::Filter::Nearest : GlTexture::Filter::Linear;
}

GlTexture::Filter sourceFilter(const DrawCommand& command, const Transform& texels) {
    if (std::holds_alternative<Particles>(command.figure)) return GlTexture::Filter::Mipmapped;
    if (std::holds_alternative<Lettering>(command.source) && !command.hasHardEdges()) {
        return GlTexture::Filter::Linear;
    }
    const auto filter = filterFor(texels);
    // A kernel may read at places of its own choosing, where nearest would jump from texel to
    // texel.
    const bool readsBetweenTexels = command.kernel && filter == GlTexture::Filter::Nearest;
    return readsBetweenTexels ? GlTexture::Filter::Linear : filter;
}

void bindSource(Program& program, const DrawCommand& command, GlTexture& source) {
    // Pixels go back to the figure's unit square, on through `sourceMap` to that of the texture,
    // and then to its texels.
    const Transform uvFromPixels = (command.transform * Transform::onto(command.area)).inverse();
    const Transform texels = texelsFromPixels(source, command.sourceMap * uvFromPixels);
    source.bind(Program::SourceUnit, sourceFilter(command, texels));
    // 4 texels to a pixel give level 2, and 1 gives level 0.
    program.set("u_level", std::log2(texels.meanScale()));
    program.set("u_sourceMap", command.sourceMap);
    if (!command.isSheetFrame) return;
    const Transform toTexels = texelsFromPixels(source, {});
    // Pulled in by half a texel on each side, so that blending at the edge does not reach the
    // neighbouring frame: texels 64 to 128 become 64.5 to 127.5.
    program.set("u_frame",
                toTexels.inverse()(grown(toTexels(command.sourceMap(unitSquare)), -0.5)));
}

void bindMask(Program& program, const PlacedMask& placed, GlTexture& mask) {
    const Transform maskMap = placed.transform.inverse();
    mask.bind(Program::MaskUnit, filterFor(texelsFromPixels(mask, maskMap)));
    program.set("u_maskMap", maskMap);
}

void feedKernel(Program& program, const DrawCommand& command, double seconds) {
    const KernelCall& call = *command.kernel;
    const Transform pixels = command.transform * Transform::onto(command.area);
    program.set("time", seconds);
    // One pixel in the kernel's unit square: 1/200 for an area 200 pixels wide.
    program.set("texelSize", Size{1 / pixels.xScale(), 1 / pixels.yScale()});
    // Values pair with parameters by position, so a call may not hold more values than its kernel
    // has parameters.
    for (std::size_t i = 0; i < call.values.size(); ++i) {
        program.set(call.kernel->parameters[i].name, call.values[i]);
    }
}

void describeAttribute(GLuint attribute, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), pointer);
}

template <typename Element>
void upload(GLenum buffer, const std::vector<Element>& elements) {
    glBufferData(buffer, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)),
                 elements.data(), GL_STREAM_DRAW);
}

} // namespace

bool ReadyCommand::isOpaque() const {
    const auto& gradient = command->gradient;
    return command->colour.a >= 1 && !mask && !command->kernel && (!source || source->isOpaque) &&
           (!gradient || (gradient->from.a >= 1 && gradient->to.a >= 1)) && command->hasHardEdges();
}

Brush::Brush(Diagnostics& diagnostics) : _diagnostics(diagnostics) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers.data());
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array remembers this binding and the attributes below, which is why it is bound
    // before them.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    describeAttribute(Program::Position, 2, offsetof(Vertex, position));
    describeAttribute(Program::Uv, 2, offsetof(Vertex, uv));
    describeAttribute(Program::Colour, 4, offsetof(Vertex, colour));
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Brush::~Brush() {
    glDeleteBuffers(2, _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
}

void Brush::aimAt(const Bounds& window, bool isBottomUp) {
    _window = window;
    _isBottomUp = isBottomUp;
    // A window's rows count from the bottom, so `yMin` goes to 1, the top of clip space. For a
    // texture it goes to -1, which puts that edge at the first row.
    const double top = isBottomUp ? 1 : -1;
    _projection = Transform::onto({-1, top, 1, -top}) * Transform::onto(window).inverse();
    glViewport(0, 0, static_cast<int>(window.width()), static_cast<int>(window.height()));
    glDisable(GL_SCISSOR_TEST);
}

void Brush::draw(const ReadyCommand& ready, double seconds) {
    const DrawCommand& command = *ready.command;
    Program& program = programFor(ready);
    if (!program.isUsable()) return;

    program.use();
    program.set("u_projection", _projection);
    if (ready.source) bindSource(program, command, *ready.source);
    if (ready.mask) bindMask(program, *command.mask, *ready.mask);
    if (command.kernel) feedKernel(program, command, seconds);
    if (command.colourMatrix) program.set("u_colourMatrix", *command.colourMatrix);
    if (ready.isOpaque()) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    // Given the whole window, `clipTo` turns the scissor off.
    clipTo(command.hasHardEdges() ? _window : command.clip);

    const Mesh mesh = tessellate(command);
    upload(GL_ARRAY_BUFFER, mesh.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT,
                   nullptr);
}

Program& Brush::programFor(const ReadyCommand& ready) {
    const DrawCommand& command = *ready.command;
    ProgramFeatures features{
        .isTextured = ready.source != nullptr,
        .isSheetFrame = command.isSheetFrame,
        .isTinted = !ready.source || command.colour != white || !command.hasHardEdges(),
        .isRecoloured = command.colourMatrix.has_value(),
        .isMasked = ready.mask != nullptr,
        .kernel = command.kernel ? command.kernel->kernel : nullptr,
    };
    // Built at most once for each set of features. The reference stays good because a map does not
    // move its elements.
    Program& program = _programs.try_emplace(features, features).first->second;
    if (program.isUsable() || !features.kernel) return program;

    // An object whose effect is broken still shows, without it.
    _diagnostics.reportMissing("effect", features.kernel->name);
    features.kernel = nullptr;
    return _programs.try_emplace(features, features).first->second;
}

void Brush::clipTo(const Bounds& clip) const {
    if (covers(clip, _window)) return glDisable(GL_SCISSOR_TEST);
    // Scissor rows count from the framebuffer's first row. For a window of 0 to 600 and a clip of
    // 100 to 250, that is 600 - 250 = 350 bottom up and 100 otherwise.
    const double row = _isBottomUp ? _window.yMax - clip.yMax : clip.yMin - _window.yMin;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(clip.xMin - _window.xMin), static_cast<int>(row),
              static_cast<int>(clip.width()), static_cast<int>(clip.height()));
}

} // namespace engine
