#pragma once

#include <optional>
#include <string>

namespace engine {

/// The host of a well-formed http or https address; nothing for any other text.
std::optional<std::string> hostOfWebAddress(const std::string& url);

} // namespace engine
