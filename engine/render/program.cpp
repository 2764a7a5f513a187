/*
 * Builds a shader program for one mixture of features and sends it its uniforms. The source is put
 * together from a header of switches, fixed vertex and fragment parts and, if there is one, the
 * kernel's own text; the switches then cut the steps that are not needed. The setters write to
 * whichever program is in use, so use must be called before them.
 */
#include "engine/render/program.h"

#include "engine/base/log.h"
#include "engine/display/kernel.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// The names here start with "u_" and "v_" to keep out of the way of a kernel's own.
constexpr const char* vertexShader = R"(
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 uv;
    layout(location = 2) in vec4 colour;
    uniform mat3x2 u_projection;
    uniform mat3x2 u_sourceMap;
    uniform mat3x2 u_maskMap;
    out vec2 v_uv;
    out vec2 v_maskUv;
    out vec4 v_colour;

    void main() {
        gl_Position = vec4(u_projection * vec3(position, 1.0), 0.0, 1.0);
    #if KERNEL
        v_uv = uv;
    #else
        v_uv = u_sourceMap * vec3(uv, 1.0);
    #endif
        v_maskUv = u_maskMap * vec3(position, 1.0);
        v_colour = colour;
    }
)";

// Offers a kernel picture(), which takes a place from 0 to 1 and maps it into the source by
// u_sourceMap. Without a kernel the vertex shader has done that mapping already, so v_uv goes to
// u_sample directly. With SHEET_FRAME the place is held within u_frame, so a frame does not pick
// up its neighbours.
constexpr const char* fragmentPrelude = R"(
    uniform sampler2D u_source;
    uniform sampler2D u_mask;
    uniform mat3x2 u_sourceMap;
    uniform vec4 u_frame;
    uniform float u_level;
    uniform mat3 u_colourMatrix;
    uniform float time;
    uniform vec2 texelSize;
    in vec2 v_uv;
    in vec2 v_maskUv;
    in vec4 v_colour;
    out vec4 v_result;

    const float u_sharpening = -0.5;

    vec4 u_sample(vec2 place) {
    #if SHEET_FRAME
        place = clamp(place, u_frame.xy, u_frame.zw);
    #endif
    #if KERNEL
        // A kernel jumps about in its picture, which would mislead the choice of mipmap.
        return textureLod(u_source, place, u_level + u_sharpening);
    #else
        return texture(u_source, place, u_sharpening);
    #endif
    }

    vec4 picture(vec2 uv) { return u_sample(u_sourceMap * vec3(clamp(uv, 0.0, 1.0), 1.0)); }
)";

// The steps run in a fixed order: source, tint, recolouring, mask. Recoloured channels are capped
// by the brightest of the four, alpha included, so a colour with zero alpha is not cut to black.
// The mask's strength is the mean of its red, green and blue, so (1, 0.5, 0) gives 0.5, and it is
// zero outside the mask's square.
constexpr const char* fragmentMain = R"(
    void main() {
    #if KERNEL
        vec4 result = clamp(kernel(v_uv), 0.0, 1.0);
    #elif TEXTURED
        vec4 result = u_sample(v_uv);
    #else
        vec4 result = vec4(1.0);
    #endif
    #if TINTED
        result *= v_colour;
    #endif
    #if RECOLOURED
        float brightest = max(max(result.r, result.g), max(result.b, result.a));
        result.rgb = min(u_colourMatrix * result.rgb, brightest);
    #endif
    #if MASKED
        vec2 inside = step(abs(v_maskUv - 0.5), vec2(0.5));
        result *= dot(texture(u_mask, v_maskUv).rgb, vec3(1.0 / 3.0)) * inside.x * inside.y;
    #endif
        v_result = result;
    }
)";

// The version line must come first in a shader. All switches are defined, as 0 or 1, so that each
// #if has a value to test. The precision is given because fragment shaders in GLSL ES have no
// default for floats.
std::string header(const ProgramFeatures& features) {
    return fmt::format("#version 300 es\n#define TEXTURED {:d}\n#define SHEET_FRAME {:d}\n"
                       "#define TINTED {:d}\n#define RECOLOURED {:d}\n#define MASKED {:d}\n"
                       "#define KERNEL {:d}\nprecision highp float;\n",
                       features.isTextured, features.isSheetFrame, features.isTinted,
                       features.isRecoloured, features.isMasked, features.kernel != nullptr);
}

std::string kernelText(const Kernel* kernel) {
    if (!kernel) return {};
    std::string text;
    for (const auto& parameter : kernel->parameters) {
        text += fmt::format("uniform float {};\n", parameter.name);
    }
    // Restarts the line count, so that compiler messages give lines of the kernel's own source.
    return text + "#line 1\n" + kernel->source + '\n';
}

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // A failure is only logged here; the shader is attached all the same, linking then fails and
    // the program reports itself unusable.
    if (!isCompiled) {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        logWarning("A shader does not compile: {}", reason.data());
    }
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion, and it goes when the program does.
    glDeleteShader(shader);
}

float narrow(double value) {
    return static_cast<float>(value);
}

} // namespace

Program::Program(const ProgramFeatures& features) : _id(glCreateProgram()) {
    attach(_id, GL_VERTEX_SHADER, header(features) + vertexShader);
    attach(_id, GL_FRAGMENT_SHADER,
           header(features) + fragmentPrelude + kernelText(features.kernel.get()) + fragmentMain);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    _isUsable = isLinked;
    if (!_isUsable) return;

    // Uniforms go to the program in use. The texture units do not change, so setting them once is
    // enough.
    use();
    glUniform1i(location("u_source"), SourceUnit);
    glUniform1i(location("u_mask"), MaskUnit);
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::use() const {
    glUseProgram(_id);
}

void Program::set(const std::string& uniform, double value) {
    glUniform1f(location(uniform), narrow(value));
}

void Program::set(const std::string& uniform, Size value) {
    glUniform2f(location(uniform), narrow(value.width), narrow(value.height));
}

void Program::set(const std::string& uniform, const Bounds& value) {
    glUniform4f(location(uniform), narrow(value.xMin), narrow(value.yMin), narrow(value.xMax),
                narrow(value.yMax));
}

void Program::set(const std::string& uniform, const Transform& value) {
    // GL reads this by columns, (a, b), (c, d), (tx, ty), so x becomes a * x + c * y + tx.
    const std::array columns{narrow(value.a), narrow(value.b),  narrow(value.c),
                             narrow(value.d), narrow(value.tx), narrow(value.ty)};
    glUniformMatrix3x2fv(location(uniform), 1, GL_FALSE, columns.data());
}

void Program::set(const std::string& uniform, const ColourMatrix& value) {
    // The weights lie row by row, hence the request to transpose.
    glUniformMatrix3fv(location(uniform), 1, GL_TRUE, value.weights.data());
}

int Program::location(const std::string& uniform) {
    const auto [entry, isNew] = _locations.try_emplace(uniform);
    // A name the shader lacks gives -1, which is remembered as well and which GL ignores when a
    // uniform is set.
    if (isNew) entry->second = glGetUniformLocation(_id, uniform.c_str());
    return entry->second;
}

} // namespace engine
