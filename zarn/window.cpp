/*
 * Applies the window's mode, title, icon and size at start-up from the config and the settings.
 * Later mode changes go through setMode(), which keeps the window, the stored mode and _mode in
 * step.
 */
#include "zarn/window.h"

#include "engine/files/files.h"
#include "engine/render/image_codec.h"
#include "engine/window/window.h"
#include "zarn/config.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"

namespace adventure {
namespace {

constexpr Size smallestWindow{320, 200};
constexpr Size largestWindow{16384, 16384};

// Accepts the same two words that rememberMode() writes, so a stored mode reads back; other text,
// including an empty string, gives no mode.
std::optional<Window::Mode> modeNamed(std::string_view name) {
    if (name == "normal") return Window::Mode::Normal;
    if (name == "fullscreen") return Window::Mode::FullScreen;
    return std::nullopt;
}

void rememberMode(bool isFullScreen) {
    Pondrel::settings().set("windowMode", isFullScreen ? "fullscreen" : "normal");
}

/// A size that is absent, or that nobody could play at, is ignored.
void resizeWindow(Size size) {
    // Both limits are themselves allowed: 320 by 200 passes, while 319 by 200 leaves the window as
    // it was.
    if (size.width < smallestWindow.width || size.width > largestWindow.width) return;
    if (size.height < smallestWindow.height || size.height > largestWindow.height) return;
    platform().window().setSize(size);
}

void showIcon(const std::string& path) {
    const auto file = platform().files().read(path);
    // A file that can't be read or decoded leaves the icon unchanged.
    if (const auto icon = file ? engine::decodeImage(*file) : std::nullopt) {
        platform().window().setIcon(*icon);
    }
}

} // namespace

Window::Window() {
    using engine::json::get;
    const Json config = readConfig("window");
    const auto& settings = Pondrel::settings();

    if (const auto configured = modeNamed(get<std::string>(config, "mode").value_or(""))) {
        setMode(*configured);
        if (Pondrel::device().isSteam() && !settings.isOn("windowFullscreenForced")) setNormal();
    }
    if (const auto stored = modeNamed(settings.text("windowMode"))) {
        setMode(*stored);
    } else {
        // With no mode named anywhere, the window's present state is recorded and _mode stays
        // empty.
        rememberMode(platform().window().isFullScreen());
    }

    if (const auto title = get<std::string>(config, "text")) platform().window().setTitle(*title);
    if (const auto icon = get<std::string>(config, "icon")) showIcon(*icon);
    const Json& size = engine::json::at(config, "size");
    resizeWindow({get<double>(size, "width").value_or(0), get<double>(size, "height").value_or(0)});
    // Coming second, a stored size replaces the configured one, but only if it is within the
    // limits. With 1280 by 720 configured and a stored width of 0, the window stays at 1280 by
    // 720.
    resizeWindow({settings.number("windowWidth"), settings.number("windowHeight")});
}

void Window::setMode(Mode mode) {
    // This must come first, since isFullScreen() below reads _mode. Going to normal also clears
    // the forced setting; going full screen leaves it alone.
    _mode = mode;
    if (!isFullScreen()) Pondrel::settings().set("windowFullscreenForced", false);
    platform().window().setFullScreen(isFullScreen());
    rememberMode(isFullScreen());
}

} // namespace adventure
