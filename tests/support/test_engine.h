#pragma once

#include "engine/engine.h"
#include "engine/environment.h"
#include "tests/support/folders.h"

#include <functional>

namespace test {

/// An offscreen engine on a virtual clock, with folders of its own and only the loopback network.
/// A fixture can derive from it beside ::testing::Test. Its resources are the files written to
/// `resources`, laid over the repository.
class TestEngine {
public:
    /// Changes the environment before the engine is made.
    using Adjust = std::function<void(engine::Environment&)>;

    explicit TestEngine(const Adjust& adjust = {});
    ~TestEngine();

    engine::Engine& engine() { return *_engine; }
    /// Sends SystemEvent::Exit, and makes a new engine on the same folders.
    void restart(const Adjust& adjust = {});

    void tick(int count = 1);
    /// Ticks until that much game time has passed.
    void wait(engine::Duration time);
    /// Ticks until the condition holds; false when it still does not after `limit`.
    bool waitUntil(const std::function<bool()>& condition, engine::Duration limit = 60s);
    /// Lets every request answer, and those that the answers start.
    void finishRequests();

    /// Input, by the road that real input takes. Positions are in content units. Each of these
    /// ticks until it has been delivered.
    void moveMouse(engine::Point position);
    void pressMouse(engine::Point position);
    void releaseMouse();
    void click(engine::Point position);
    /// A press and a release; `playerNumber` 1 or more for a controller's button.
    void pressKey(const std::string& keyName, int playerNumber = 0);
    void type(const std::string& text);
    /// Ticks until everything posted to Input has been delivered.
    void deliverInput();

    ScratchFolder resources;
    ScratchFolder documents;
    ScratchFolder caches;
    ScratchFolder temporary;

private:
    engine::Environment _environment;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace test
