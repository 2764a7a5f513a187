/*
 * Owns the parts of the engine in one structure and drives them from one loop. `run` catches up
 * with real time in ticks of fixed length, draws once after them and sleeps until the next is due.
 * `tick` moves the clock, takes in events and input, updates the other parts and leaves the
 * display until last. Objects given to `retire` are held until the end of the tick, or until
 * `freeRetired` is called.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/environment.h"
#include "engine/files/private_folder.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/system/system.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "engine/time/transitions.h"
#include "engine/video/videos.h"
#include "engine/window/event_pump.h"
#include "engine/window/window.h"

#include <thread>

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr auto realTickLength = std::chrono::duration_cast<RealClock::duration>(tickLength);
/// After a longer stall the lost time is given up, so that the game does not race to make it good.
constexpr auto longestCatchUp = 8 * realTickLength;
/// A tick may run this much early, so that a 60 Hz monitor gets exactly one for each frame.
constexpr auto tickSlack = 2ms;

/// Makes the temporary folder, unless the environment names one.
std::unique_ptr<PrivateFolder> provideTemporary(Environment& environment) {
    // With a folder named by the environment there is nothing to own, so the result is null.
    if (!environment.directories.temporary.empty()) return nullptr;
    const std::string& name = environment.application.appName;
    auto folder = std::make_unique<PrivateFolder>(name.empty() ? "engine" : name);
    environment.directories.temporary = folder->path();
    return folder;
}

} // namespace

/// In the order they are made. Those that hold callbacks come last, and so go first, as what a
/// callback holds may still use the display or a sound.
struct Engine::Facilities {
    // `Engine::_facilities` is not set until this constructor returns, so nothing made here may
    // call the engine's accessors yet. The event pump is made in the body, when `input` exists.
    Facilities(Engine& engine, Environment given) : environment(std::move(given)), videos(engine) {
        if (!environment.isOffscreen) events.emplace(engine, input);
    }

    void followWindowSize() {
        const Size size = window.pixelSize();
        // An empty size is neither stored nor passed on. Otherwise the exchange stores the new
        // size and compares the old one, so the display is resized only on a change.
        if (size.width <= 0 || size.height <= 0 || std::exchange(pixelSize, size) == size) return;
        display.resize(size, environment.device.safeArea(size));
    }

    // Destroying an object may retire others. Each round moves the list out first, so that
    // newcomers go into a fresh one, and the loop runs until none are left.
    void freeRetired() {
        while (!retired.empty()) std::exchange(retired, {});
    }

    Environment environment;
    // Must stand between `environment` and `files`: its initialiser writes the folder's path into
    // the environment, which `files` is then made from.
    std::unique_ptr<PrivateFolder> temporary = provideTemporary(environment);
    Diagnostics diagnostics;
    Clock clock{environment.virtualStartTime};
    Files files{environment.directories};
    // The display takes its size from the window, and the system takes the renderer's name from
    // the display, which fixes the order of these three.
    Window window{environment};
    Display display{files, diagnostics, contentLayoutFor(environment.device, window.pixelSize()),
                    window.pixelSize()};
    System system{environment, display.rendererName()};
    Audio audio{environment.audio, files, diagnostics};
    Videos videos;
    Physics physics{display};
    Input input{display, clock, diagnostics, environment.device.hasMouse};
    std::optional<EventPump> events;
    Http http{environment.network, files, diagnostics};
    Timers timers{clock, diagnostics};
    Transitions transitions{clock, diagnostics};
    Signal<> enterFrame{&diagnostics};
    Signal<SystemEvent> systemEvent{&diagnostics};

    std::vector<std::shared_ptr<void>> retired;
    Size pixelSize;
    bool isQuitting = false;
    Owner owner;
};

Engine::Engine(Environment environment)
    : _facilities(std::make_unique<Facilities>(*this, std::move(environment))) {
    // `pixelSize` has not been set yet, so this first call also gives the display its safe area.
    _facilities->followWindowSize();
    display().readClipboard = [this] { return system().clipboardText(); };
    input().unhandledBack.listen(_facilities->owner, [this] { quit(); });
}

Engine::~Engine() {
    // Runs while `_facilities` is still whole, as the destructors of retired objects may reach the
    // engine through it.
    _facilities->freeRetired();
}

// clang-format off
const Environment& Engine::environment() const { return _facilities->environment; }
Audio& Engine::audio() { return _facilities->audio; }
Clock& Engine::clock() { return _facilities->clock; }
Diagnostics& Engine::diagnostics() { return _facilities->diagnostics; }
Display& Engine::display() { return _facilities->display; }
Files& Engine::files() { return _facilities->files; }
Http& Engine::http() { return _facilities->http; }
Input& Engine::input() { return _facilities->input; }
Physics& Engine::physics() { return _facilities->physics; }
System& Engine::system() { return _facilities->system; }
Timers& Engine::timers() { return _facilities->timers; }
Transitions& Engine::transitions() { return _facilities->transitions; }
Videos& Engine::videos() { return _facilities->videos; }
Window& Engine::window() { return _facilities->window; }
Signal<>& Engine::enterFrame() { return _facilities->enterFrame; }
Signal<SystemEvent>& Engine::systemEvent() { return _facilities->systemEvent; }
// clang-format on

void Engine::tick() {
    // Comes first, so that input, timers and transitions work with the time of this tick.
    clock().advance();
    // Events are pumped before the window's size and the input are looked at, so both are up to
    // date within the same tick. Off screen there is no pump.
    if (_facilities->events) _facilities->events->pump();
    _facilities->followWindowSize();
    input().update();
    timers().update();
    transitions().update();
    physics().update();
    audio().update();
    http().update();
    enterFrame().emit();
    // Follows `enterFrame`, so the display sees what timers, transitions and listeners changed in
    // this tick.
    diagnostics().trap([this] { display().update(); });
    // Comes last, so an object retired during the tick outlives the updates above.
    _facilities->freeRetired();
}

bool Engine::draw() {
    _facilities->followWindowSize();
    // A minimised window is tested first, which spares the display the drawing. Nothing is
    // presented unless the display reports that it drew.
    if (window().isMinimised() || !display().draw()) return false;
    window().present();
    return true;
}

void Engine::run() {
    systemEvent().emit(SystemEvent::Start);
    auto nextTick = RealClock::now();
    while (!isQuitting()) {
        const auto now = RealClock::now();
        // After a stall of 20 ticks the schedule moves up to 8 ticks ago, so nine run: those eight
        // and the one due now.
        if (now - nextTick > longestCatchUp) nextTick = now - longestCatchUp;
        // `now` stays fixed during the loop, so slow ticks cannot keep it from reaching `draw`. A
        // tick that calls `quit` is the last one.
        for (; nextTick <= now + tickSlack && !isQuitting(); nextTick += realTickLength) tick();
        draw();
        // `nextTick` grows by whole ticks from the schedule and not from the time of waking, so
        // small delays do not add up.
        std::this_thread::sleep_until(nextTick);
    }
    systemEvent().emit(SystemEvent::Exit);
}

void Engine::quit() {
    // Only sets the flag. The tick under way is completed, and `run` still draws once and sends
    // `Exit`.
    _facilities->isQuitting = true;
}

bool Engine::isQuitting() const {
    return _facilities->isQuitting;
}

void Engine::freeRetired() {
    _facilities->freeRetired();
}

void Engine::retire(std::shared_ptr<void> object) {
    // Keeps the object alive beyond the call that gives it up, so its own code can finish first. A
    // `shared_ptr<void>` remembers how to destroy the original type.
    _facilities->retired.push_back(std::move(object));
}

} // namespace engine
