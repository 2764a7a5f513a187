/*
 * Answers questions about the process and the device, and passes clipboard and browser requests on
 * to SDL. The constructor copies the application and device out of the environment, so later
 * changes there do not reach this object. Opening an address goes through a check, then the
 * browser, then a record of what was opened.
 */
#include "engine/system/system.h"

#include "engine/base/log.h"
#include "engine/environment.h"
#include "engine/net/web_address.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>

namespace engine {

System::System(const Environment& environment, std::string rendererName)
    : _application(environment.application), _device(environment.device),
      _isOffscreen(environment.isOffscreen) {
    // A renderer name set in the profile wins over the one passed in.
    if (_device.renderer.empty()) _device.renderer = std::move(rendererName);
}

std::string System::engineBuild() const {
    return ENGINE_BUILD;
}

std::size_t System::memoryUsed() const {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The first two numbers in statm are total and resident size, both in pages. If the file
    // cannot be read, both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void System::releaseFreedMemory() {
    malloc_trim(0);
}

bool System::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string System::clipboardText() const {
    // SDL allocates this text and SDL_free must release it, which happens after the return value
    // has been copied from it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool System::openUrl(const std::string& url) {
    if (!hostOfWebAddress(url)) {
        logWarning("Not opening \"{}\", which is not a web address", url);
        return false;
    }
    // Offscreen, no browser is started, yet the address is still recorded below as opened.
    if (!_isOffscreen && SDL_OpenURL(url.c_str()) != 0) {
        logWarning("{} could not be opened: {}", url, SDL_GetError());
        return false;
    }
    _openedUrls.push_back(url);
    return true;
}

} // namespace engine
