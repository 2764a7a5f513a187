#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct DrawCommand;

/// How far the point of a sharp corner may reach, in half widths of its outline.
inline constexpr double longestMitre = 3;

struct Vertex {
    /// In pixels.
    std::array<float, 2> position{};
    /// From 0 to 1 across the command's area.
    std::array<float, 2> uv{};
    /// Premultiplied.
    std::array<float, 4> colour{};
};

struct Mesh {
    std::vector<Vertex> vertices{};
    std::vector<std::uint32_t> indices{};
};

/// The triangles of a command. Edges are smoothed by a fringe one pixel wide that fades to
/// nothing, which costs a software renderer far less than multisampling does.
Mesh tessellate(const DrawCommand& command);

} // namespace engine
