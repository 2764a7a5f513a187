#pragma once

#include "engine/system/application.h"
#include "engine/system/device_profile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct Environment;

/// What the program asks of a phone's own bars and gestures. A desktop has none of them.
struct SystemInterface {
    bool isStatusBarHidden = false;
    bool isImmersiveSticky = false;
    bool isHomeIndicatorAutoHidden = false;
    bool areEdgeGesturesDeferred = false;
    /// Newer Android systems report a height for a status bar that immersive mode has hidden.
    bool isTopStatusBarHeightZero = false;
};

/// Facts about the machine, and the services of its desktop.
class System {
public:
    System(const Environment& environment, std::string rendererName);

    const Application& application() const { return _application; }
    const DeviceProfile& device() const { return _device; }
    /// The version of this platform layer.
    std::string engineBuild() const;
    /// The bytes of main memory that the process holds.
    std::size_t memoryUsed() const;
    /// Gives back to the system the memory that the heap keeps free after pictures and stages
    /// have gone. It takes a few milliseconds, so it belongs after a change and not in every frame.
    void releaseFreedMemory();

    bool setClipboardText(const std::string& text);
    std::string clipboardText() const;

    /// Opens an http or https address in the player's browser, and refuses anything else.
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }

    SystemInterface userInterface;

private:
    Application _application;
    DeviceProfile _device;
    bool _isOffscreen;
    std::vector<std::string> _openedUrls;
};

} // namespace engine
