#pragma once

#include "engine/render/colour_matrix.h"
#include "engine/render/transform.h"

#include <compare>
#include <map>
#include <memory>
#include <string>

namespace engine {

struct Kernel;

/// The steps that a command's pixels go through. Each mixture gets a shader of its own, since a
/// software renderer pays for every step at every pixel.
struct ProgramFeatures {
    bool isTextured = false;
    bool isSheetFrame = false;
    bool isTinted = false;
    bool isRecoloured = false;
    bool isMasked = false;
    std::shared_ptr<const Kernel> kernel{};

    friend auto operator<=>(const ProgramFeatures&, const ProgramFeatures&) = default;
};

/// A compiled shader. Setting a uniform that its features do not use does nothing.
class Program {
public:
    enum Attribute : unsigned { Position, Uv, Colour };
    enum TextureUnit : unsigned { SourceUnit, MaskUnit };

    explicit Program(const ProgramFeatures& features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// False, after a log line, when the kernel does not compile.
    bool isUsable() const { return _isUsable; }
    void use() const;

    void set(const std::string& uniform, double value);
    void set(const std::string& uniform, Size value);
    void set(const std::string& uniform, const Bounds& value);
    void set(const std::string& uniform, const Transform& value);
    void set(const std::string& uniform, const ColourMatrix& value);

private:
    int location(const std::string& uniform);

    unsigned _id;
    bool _isUsable = false;
    std::map<std::string, int> _locations;
};

} // namespace engine
