/*
 * Owns SDL's video subsystem, one window and its OpenGL ES context, and answers for size, mode,
 * pointer, title and icon. Construction goes in a fixed order: hints, subsystem, OpenGL
 * attributes, window, context. A failure at any of these stages that is checked throws, and what
 * was already made is released. Offscreen, requests that would need a real desktop are skipped or
 * merely remembered.
 */
#include "engine/window/window.h"

#include "engine/base/log.h"
#include "engine/display/texture.h"
#include "engine/environment.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

constexpr Size smallestWindow{320, 180};
constexpr double longestSide = 16384;

/// Whether a Wayland display could be found. Without a runtime folder none can, and Wayland's
/// library says so on the standard error before the game can say the same in its own words.
bool canReachWayland() {
    // Wayland takes an absolute WAYLAND_DISPLAY as the socket's full path; a plain name such as
    // "wayland-0" is looked up in XDG_RUNTIME_DIR.
    const auto isAbsolute = [](const char* path) { return path && path[0] == '/'; };
    return isAbsolute(std::getenv("WAYLAND_DISPLAY")) || isAbsolute(std::getenv("XDG_RUNTIME_DIR"));
}

/// SDL's video, for as long as a window needs it.
class VideoSubsystem {
public:
    explicit VideoSubsystem(bool isOffscreen) {
        if (isOffscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            // Clears the override that an earlier offscreen window in this process may have left
            // behind.
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            // The player's own choice, in the environment, still comes first.
            if (!canReachWayland()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }
        // Nobody reads an offscreen window's events, so a request to quit would go unheard.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        // EventPump already makes mouse input of the first finger; SDL's own imitation would post
        // it twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

        const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (hasStarted && !hasFallenBackToNothing()) return;
        // A constructor that throws never reaches its destructor, so the subsystem has to be shut
        // down here.
        if (hasStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;

private:
    /// With no display, SDL quietly picks a driver that shows nothing.
    static bool hasFallenBackToNothing() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        const bool showsNothing = driver == "offscreen" || driver == "dummy" || driver == "evdev";
        const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // A driver that shows nothing is accepted only when the hint names exactly that one, as
        // the offscreen case does. With "x11,kmsdrm" wanted, "dummy" counts as a failure.
        return showsNothing && (!wanted || driver != wanted);
    }
};

[[noreturn]] void throwNoOpenGl() {
    throw std::runtime_error(fmt::format(
        "The game needs OpenGL ES 3.0, which this display does not offer ({}).", SDL_GetError()));
}

void askForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(colour, 8);
    }
    // Asks for no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Size measure(SDL_Window* window, void (*get)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    get(window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

struct Window::Native {
    explicit Native(bool isOffscreen) : video(isOffscreen) {}

    // Members are destroyed in reverse order: the context, then the window, then the subsystem
    // that both depend on. Keep them declared this way round.
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const Environment& environment)
    : _native(std::make_unique<Native>(environment.isOffscreen)),
      _isOffscreen(environment.isOffscreen) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    askForOpenGlEs3();
    _native->window.reset(SDL_CreateWindow(
        environment.application.appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        environment.windowSize.width, environment.windowSize.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_native->window) throwNoOpenGl();
    _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (!_native->context) throwNoOpenGl();
    if (_isOffscreen) return;

    SDL_SetWindowMinimumSize(_native->window.get(), smallestWindow.width, smallestWindow.height);
    // Makes present() wait for the display's refresh where the driver allows it.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Size Window::size() const {
    return measure(_native->window.get(), SDL_GetWindowSize);
}

void Window::setSize(Size size) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes.
    if (_isOffscreen || !(size.width > 0 && size.height > 0)) return;
    // Clamped before SDL takes them as ints: 0.5 becomes 1 and 20000 becomes 16384.
    SDL_SetWindowSize(_native->window.get(), std::clamp(size.width, 1.0, longestSide),
                      std::clamp(size.height, 1.0, longestSide));
}

Size Window::pixelSize() const {
    return measure(_native->window.get(), SDL_GL_GetDrawableSize);
}

std::optional<Size> Window::monitorSize() const {
    SDL_DisplayMode mode{};
    const int monitor = SDL_GetWindowDisplayIndex(_native->window.get());
    // A window that is on no known monitor has a negative index, for which SDL fails, and the
    // result is empty.
    if (_isOffscreen || SDL_GetDesktopDisplayMode(monitor, &mode) != 0) return std::nullopt;
    return Size{static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

void Window::setFullScreen(bool isFullScreen) {
    const Uint32 mode = isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // The flag follows only a change that SDL accepted, so isFullScreen() keeps the old answer
    // after a failure.
    if (_isOffscreen || SDL_SetWindowFullscreen(_native->window.get(), mode) == 0) {
        _isFullScreen = isFullScreen;
    } else {
        logWarning("The window's mode cannot be changed: {}", SDL_GetError());
    }
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(_native->window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::setPointerVisible(bool isVisible) {
    _isPointerVisible = isVisible;
    SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE);
}

std::string Window::title() const {
    return SDL_GetWindowTitle(_native->window.get());
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(_native->window.get(), title.c_str());
}

void Window::setIcon(const Bitmap& icon) {
    // SDL wants writable pixels and the surface borrows them without copying, so this copy must
    // outlive the surface. Being declared first, it is destroyed last.
    auto bytes = icon.bytes;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), icon.width, icon.height, 32,
                                           icon.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // SDL keeps its own copy of the icon, so the surface may go when this returns. If no surface
    // could be made, the old icon stays.
    if (surface) SDL_SetWindowIcon(_native->window.get(), surface.get());
}

void Window::present() {
    SDL_GL_SwapWindow(_native->window.get());
}

} // namespace engine
