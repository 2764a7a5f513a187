#pragma once

#include "engine/base/geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Bitmap;
struct Environment;

/// The window and its OpenGL ES 3 context, which is current for as long as this object lives. An
/// offscreen window remembers what it is told but keeps its size.
class Window {
public:
    /// Throws, with a sentence for the player, when there is no display or no OpenGL.
    explicit Window(const Environment& environment);
    ~Window();

    /// In the desktop's units, which on a high-density display are larger than pixels.
    Size size() const;
    void setSize(Size size);
    Size pixelSize() const;
    /// Of the monitor that the window is on, when that is known.
    std::optional<Size> monitorSize() const;

    bool isFullScreen() const { return _isFullScreen; }
    void setFullScreen(bool isFullScreen);
    bool isMinimised() const;

    bool isPointerVisible() const { return _isPointerVisible; }
    void setPointerVisible(bool isVisible);

    std::string title() const;
    void setTitle(const std::string& title);
    void setIcon(const Bitmap& icon);

    /// Shows what has been drawn.
    void present();

private:
    struct Native;

    std::unique_ptr<Native> _native;
    bool _isOffscreen;
    bool _isFullScreen = false;
    bool _isPointerVisible = true;
};

} // namespace engine
