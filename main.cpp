/*
 * Starts the game from the command line. The options are read first; then play builds an
 * environment around the resource folder and runs the application until it returns. A standard
 * exception from there is printed and gives exit code 1, while an unknown option gives 2.
 */
#include "engine/environment.h"
#include "game/kelvane.h"
#include "zarn/application.h"

#include <fmt/core.h>

#include <span>

namespace {

constexpr const char* usage = R"(Kelvane, an escape-room adventure at the bottom of the sea.

usage: kelvane [option]
  --simulator  the development environment, with its console and debug aids
  --version    print the version
  --help       print this
)";

/// The installed data beside the program if there is any, else the source tree.
std::filesystem::path resourceFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Two steps up from the program: /usr/bin/kelvane leads to /usr/share/kelvane.
    const auto installed = program.parent_path().parent_path() / "share" / "kelvane";
    // With an error code passed in, a failed lookup does not throw but counts as absent, which
    // selects the source tree.
    return std::filesystem::exists(installed / "game", error) ? installed : SOURCE_FOLDER;
}

void play(bool isSimulator) {
    auto environment = engine::Environment::ofThisMachine(game::application(), resourceFolder());
    if (isSimulator) environment.device = environment.device.simulated();
    adventure::Application(environment, game::scripts()).run();
}

} // namespace

int main(int argc, char** argv) {
    bool isSimulator = false;
    // Skips the program's own name. Options act in order, so --simulator --version still prints
    // the version and exits.
    for (const std::string_view option : std::span(argv, argc).subspan(1)) {
        if (option == "--simulator") {
            isSimulator = true;
        } else if (option == "--version") {
            fmt::print("Kelvane {}\n", game::application().appVersion);
            return 0;
        } else if (option == "--help") {
            fmt::print(usage);
            return 0;
        } else {
            fmt::print(stderr, "Unknown option {}\n\n{}", option, usage);
            return 2;
        }
    }

    try {
        play(isSimulator);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
