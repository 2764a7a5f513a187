/*
 * Builds an engine from the options, lays extra files over the game's, and starts the game on top.
 * Commands go line by line to the driver, which acts on this same object. A restart takes the game
 * down before the engine and then boots again with the stored options, so fixture scripts and the
 * splash choice carry over.
 */
#include "tests/driver/test_game.h"

#include "game/kelvane.h"
#include "tests/driver/driver.h"
#include "zarn/libs/utilities/text.h"

namespace test {
namespace {

TestEngine::Adjust environmentFor(const GameOptions& options) {
    return [&options](engine::Environment& environment) {
        const auto device = engine::DeviceProfile::named(options.profile);
        if (!device) throw DriverError("there is no profile called " + options.profile);
        environment.device = options.isSimulator ? device->simulated() : *device;
        environment.application = game::application();
        environment.windowSize = options.size;
        environment.seed = options.seed;

        auto& directories = environment.directories;
        if (!options.documents.empty()) directories.documents = options.documents;
        if (!options.fixtures.empty()) {
            // The fixtures go in just ahead of the last folder, so the list must already have an
            // entry.
            directories.resources.insert(directories.resources.end() - 1,
                                         sourceFolder() / options.fixtures);
        }
        // Runs last, so a test's own adjustment can override everything set above.
        if (options.adjust) options.adjust(environment);
    };
}

} // namespace

TestGame::TestGame(GameOptions options)
    : TestEngine(environmentFor(options)), _options(std::move(options)),
      _driver(std::make_unique<Driver>(*this, _options.isByController)) {
    // Written before `boot`, so the files are in place when the game starts.
    for (const auto& [path, contents] : _options.resources) resources.write(path, contents);
    boot();
}

TestGame::~TestGame() = default;

void TestGame::boot() {
    using Splash = adventure::Adventure::Splash;
    auto scripts = game::scripts();
    if (_options.addScripts) _options.addScripts(scripts);
    _adventure.emplace(engine(), std::move(scripts),
                       _options.showsSplash ? Splash::Show : Splash::Skip);
    tick(2);
}

void TestGame::restart() {
    // The event is sent while the game still exists, so that it can respond before it is
    // destroyed.
    engine().systemEvent().emit(engine::SystemEvent::Exit);
    _adventure.reset();
    TestEngine::restart();
    boot();
}

std::string TestGame::play(std::string_view script) {
    std::string output;
    for (const std::string& line : Pondrel::Utilities::splitString(script, "\n")) {
        try {
            output += _driver->run(line);
        } catch (const DriverError& error) {
            // Puts the trimmed command in front, as in "wait x: x is not a number".
            throw DriverError(Pondrel::Utilities::trimWhitespace(line) + ": " + error.what());
        }
    }
    return output;
}

} // namespace test
