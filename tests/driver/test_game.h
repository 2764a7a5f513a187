#pragma once

#include "tests/support/test_engine.h"
#include "zarn/application.h"

#include <map>
#include <stdexcept>

namespace test {

/// A command of the driver's language that could not be carried out, or whose check failed.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GameOptions {
    engine::Size size{1280, 720};
    std::uint32_t seed = 1;
    /// A name that DeviceProfile knows.
    std::string profile = "desktop";
    bool isSimulator = false;
    /// The pointer's commands steer the on-screen cursor with a controller's stick and press its
    /// interact button, and keys become the buttons that do the same, as on a console.
    bool isByController = false;
    bool showsSplash = false;
    /// A fresh folder when empty.
    std::filesystem::path documents{};
    /// A folder below the repository's root whose files are laid over the game's.
    std::string fixtures{};
    /// Files laid over both, by path.
    std::map<std::string, std::string> resources{};
    /// Adds the scripts of fixture stages to the game's.
    std::function<void(adventure::ScriptRegistry&)> addScripts{};
    TestEngine::Adjust adjust{};
};

/// The whole game, real renderer included, offscreen on a virtual clock. It starts on the main
/// menu, and is played in the driver's language; `zarn` and the Pondrel names lead into it.
class TestGame : public TestEngine {
public:
    explicit TestGame(GameOptions options = {});
    ~TestGame();

    /// Runs commands, one a line, and gives what they printed. Throws a DriverError that names the
    /// line when one fails.
    std::string play(std::string_view script);

    /// Quits as the window's close button does, and starts again on the same documents.
    void restart();

private:
    void boot();

    GameOptions _options;
    std::optional<adventure::Adventure> _adventure;
    std::unique_ptr<class Driver> _driver;
};

} // namespace test
