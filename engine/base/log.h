#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace engine {

/// Writes one line to the standard error, about something that was passed over.
template <typename... Arguments>
void logWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    const auto line = fmt::format(format, std::forward<Arguments>(arguments)...) + '\n';
    std::fputs(line.c_str(), stderr);
}

} // namespace engine
