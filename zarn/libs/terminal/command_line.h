#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pondrel {

/// The words after a command's name. One that was not given reads as empty.
struct Arguments {
    std::vector<std::string> words{};

    std::string text(std::size_t index) const;
    /// The truth value of the words "true" and "false"; nothing for any other.
    std::optional<bool> flag(std::size_t index) const;
    std::optional<double> number(std::size_t index) const;
};

struct CommandLine {
    std::string name{};
    Arguments arguments{};
};

/// Splits a line at white space, keeping quoted words together. The word "nil", or a quote that
/// is never closed, ends the arguments.
CommandLine parseCommandLine(std::string_view line);

} // namespace Pondrel
