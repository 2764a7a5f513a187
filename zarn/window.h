#pragma once

#include <optional>

namespace adventure {

/// Sets up the desktop window, and remembers between runs whether it fills the screen.
class Window {
public:
    enum class Mode { Normal, FullScreen };

    Window();

    std::optional<Mode> getMode() const { return _mode; }
    void setMode(Mode mode);
    void setFullScreen() { setMode(Mode::FullScreen); }
    void setNormal() { setMode(Mode::Normal); }
    void toggleFullScreen() { setMode(isFullScreen() ? Mode::Normal : Mode::FullScreen); }
    bool isFullScreen() const { return _mode == Mode::FullScreen; }

private:
    std::optional<Mode> _mode;
};

} // namespace adventure
