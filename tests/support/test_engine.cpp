/*
 * Drives an engine by hand, with the waiting methods as loops around tick(). The mouse, key and
 * text methods post events to the engine's input and then tick until it is idle, so a test sees
 * their effect on return. The environment outlives each engine, so what an Adjust has changed
 * stays changed over later restarts.
 */
#include "tests/support/test_engine.h"

#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/time/clock.h"
#include "engine/time/deadline.h"

namespace test {

using namespace engine;

// The folders are declared before _environment, so their paths exist by the time it is filled in.
TestEngine::TestEngine(const Adjust& adjust)
    : _environment{.application = {.appName = "Kelvane"},
                   .directories = {.resources = {resources.path(), sourceFolder()},
                                   .documents = documents.path(),
                                   .temporary = temporary.path(),
                                   .caches = caches.path()},
                   .network = NetworkAccess::Loopback} {
    restart(adjust);
}

TestEngine::~TestEngine() = default;

// The old engine hears Exit and is destroyed before the new one is made, so two engines never use
// the folders at once.
void TestEngine::restart(const Adjust& adjust) {
    if (_engine) _engine->systemEvent().emit(SystemEvent::Exit);
    _engine.reset();
    if (adjust) adjust(_environment);
    _engine = std::make_unique<Engine>(_environment);
}

void TestEngine::tick(int count) {
    while (count-- > 0) _engine->tick();
}

void TestEngine::wait(Duration time) {
    waitUntil([] { return false; }, time);
}

bool TestEngine::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the clock, so one that already holds costs no tick, and one
    // that comes true on the last tick still counts.
    const Duration deadline = _engine->clock().now() + limit;
    while (!condition()) {
        if (hasReached(_engine->clock().now(), deadline)) return false;
        tick();
    }
    return true;
}

void TestEngine::finishRequests() {
    while (_engine->http().isBusy()) {
        _engine->http().waitForAnswers();
        tick();
    }
}

void TestEngine::moveMouse(Point position) {
    _engine->input().post(raw::MouseMove{_engine->display().screen().contentToPixel(position)});
    deliverInput();
}

void TestEngine::pressMouse(Point position) {
    moveMouse(position);
    _engine->input().post(raw::MouseButton{.isDown = true});
    deliverInput();
}

void TestEngine::releaseMouse() {
    _engine->input().post(raw::MouseButton{.isDown = false});
    deliverInput();
}

void TestEngine::click(Point position) {
    pressMouse(position);
    releaseMouse();
}

void TestEngine::pressKey(const std::string& keyName, int playerNumber) {
    // Both events are posted before any tick, so a single delivery covers the press and the
    // release.
    for (const bool isDown : {true, false}) {
        _engine->input().post(
            KeyEvent{.keyName = keyName, .isDown = isDown, .playerNumber = playerNumber});
    }
    deliverInput();
}

void TestEngine::type(const std::string& text) {
    _engine->input().post(raw::Text{text});
    deliverInput();
}

void TestEngine::deliverInput() {
    waitUntil([this] { return _engine->input().isIdle(); });
}

} // namespace test
