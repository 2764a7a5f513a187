#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl_texture.h"
#include "engine/render/program.h"

namespace engine {

class Diagnostics;
struct Mesh;

/// A command whose pictures are ready in OpenGL.
struct ReadyCommand {
    const DrawCommand* command = nullptr;
    GlTexture* source = nullptr;
    GlTexture* mask = nullptr;

    /// Whether it hides everything within its pixel bounds.
    bool isOpaque() const;
};

/// Draws single commands into the bound framebuffer, each with the cheapest shader that will do.
class Brush {
public:
    explicit Brush(Diagnostics& diagnostics);
    ~Brush();
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    /// Which pixels the bound framebuffer holds. A window's rows run from the bottom, and those of
    /// a texture from the top.
    void aimAt(const Bounds& window, bool isBottomUp);
    /// `seconds` is the time that kernels read.
    void draw(const ReadyCommand& ready, double seconds);

private:
    Program& programFor(const ReadyCommand& ready);
    void clipTo(const Bounds& clip) const;

    Diagnostics& _diagnostics;
    std::map<ProgramFeatures, Program> _programs;
    unsigned _vertexArray = 0;
    std::array<unsigned, 2> _buffers{};
    Bounds _window;
    bool _isBottomUp = false;
    Transform _projection;
};

} // namespace engine
