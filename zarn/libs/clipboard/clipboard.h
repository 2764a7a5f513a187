#pragma once

#include <optional>
#include <string>

/// The system clipboard, on the devices that have one.
namespace Pondrel::Clipboard {

/// True only when the text is now on the clipboard.
bool copy(const std::string& text);
/// Nothing on a device without a clipboard.
std::optional<std::string> paste();

} // namespace Pondrel::Clipboard
