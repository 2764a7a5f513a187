/*
 * Checks the kind of device before each access, so where it is neither desktop nor mobile `copy`
 * gives false and `paste` nothing, without asking the system.
 */
#include "zarn/libs/clipboard/clipboard.h"

#include "engine/system/system.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/pondrel.h"

namespace Pondrel::Clipboard {
namespace {

bool isAvailable() {
    return device().isDesktop() || device().isMobile();
}

} // namespace

bool copy(const std::string& text) {
    return isAvailable() && platform().system().setClipboardText(text);
}

std::optional<std::string> paste() {
    if (!isAvailable()) return std::nullopt;
    return platform().system().clipboardText();
}

} // namespace Pondrel::Clipboard
