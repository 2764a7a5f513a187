/*
 * Plays a script of driver commands, from a file or from the standard input, against a game set up
 * by the command line. The arguments become game options, the standard output is set aside for
 * answers, and the commands then run one line at a time until one fails. The exit code is 0 when
 * every line succeeded, 1 when a command failed, and 2 for bad arguments or any other standard
 * exception.
 */
#include "tests/driver/test_game.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* usage =
    "usage: kelvane-drive [--size 1280x720] [--seed N] [--documents DIR]\n"
    "                     [--profile desktop|phone|console] [--simulator] [--controller]\n"
    "                     [--splash] [--endpoints FILE] [SCRIPT]";

struct Arguments {
    test::GameOptions options;
    std::optional<std::string> script;
};

std::string contentsOf(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::invalid_argument("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

engine::Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream(text) >> width >> times >> height;
    // "1280x720" reads as 1280, 'x' and 720. For "1280" alone `times` stays 0, so the text is
    // refused, as are zero and negative sizes.
    if (times != 'x' || width <= 0 || height <= 0) throw std::invalid_argument(usage);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Arguments parseArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    auto& options = arguments.options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator on to the option's value, so the next turn starts after
        // it. An option that ends the line has no value and gives the usage text.
        const auto value = [&]() -> const std::string& {
            if (++word == words.end()) throw std::invalid_argument(usage);
            return *word;
        };
        if (*word == "--size")
            options.size = parseSize(value());
        else if (*word == "--seed")
            options.seed = std::stoul(value());
        else if (*word == "--documents")
            options.documents = std::filesystem::absolute(value());
        else if (*word == "--profile")
            options.profile = value();
        else if (*word == "--simulator")
            options.isSimulator = true;
        else if (*word == "--controller")
            options.isByController = true;
        else if (*word == "--splash")
            options.showsSplash = true;
        else if (*word == "--endpoints")
            options.resources["game/config/endpoints.cfg"] = contentsOf(value());
        else if (word->starts_with('-') || arguments.script)
            throw std::invalid_argument(usage);
        else
            arguments.script = contentsOf(*word);
    }
    return arguments;
}

/// Keeps the standard output for answers alone: what the game prints goes to the standard error.
std::FILE* takeStandardOutput() {
    // The copy has to be made before `dup2` below replaces the descriptor, or the way to the real
    // output would be lost.
    const int copy = dup(STDOUT_FILENO);
    std::FILE* answers = copy < 0 ? nullptr : fdopen(copy, "w");
    if (!answers) {
        // A failed `fdopen` does not close the descriptor it was given.
        if (copy >= 0) close(copy);
        throw std::runtime_error("The standard output cannot be kept for the answers.");
    }
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

/// False as soon as a command fails.
bool playAll(test::TestGame& game, std::istream& commands, std::FILE* answers) {
    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        ++number;
        try {
            // Flushed after each line, so that a program driving this one through a pipe can read
            // an answer before it sends the next command.
            fmt::print(answers, "{}", game.play(line));
            std::fflush(answers);
        } catch (const test::DriverError& error) {
            // Other exceptions pass through to `main` and end the run with 2 instead of 1.
            fmt::print(stderr, "line {}: {}\n", number, error.what());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Arguments arguments = parseArguments({argv + 1, argv + argc});
        // Comes before the game is built, because whatever the game prints while it boots must
        // already go to the standard error.
        std::FILE* answers = takeStandardOutput();
        test::TestGame game(arguments.options);
        std::istringstream script(arguments.script.value_or(""));
        // The test is whether a script was named, not whether it has text: an empty file plays
        // nothing and does not fall back to the standard input.
        const bool isPlayed = playAll(game, arguments.script ? script : std::cin, answers);
        std::fclose(answers);
        return isPlayed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
