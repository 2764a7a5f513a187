#pragma once

#include "engine/base/diagnostics.h"
#include "engine/base/duration.h"

#include <memory>

namespace engine {

class Audio;
class Clock;
class Display;
class Files;
class Http;
class Input;
class Physics;
class System;
class Timers;
class Transitions;
class Videos;
class Window;
struct Environment;

enum class SystemEvent { Start, Suspend, Resume, Exit };

/// Owns every facility of the platform layer and steps them. All that it knows of the outside
/// world comes in through the Environment, so the same environment and input give the same run.
class Engine {
public:
    /// Throws, with a sentence for the player, when there is no display or no OpenGL.
    explicit Engine(Environment environment);
    ~Engine();

    const Environment& environment() const;

    Audio& audio();
    Clock& clock();
    Diagnostics& diagnostics();
    Display& display();
    Files& files();
    Http& http();
    Input& input();
    Physics& physics();
    System& system();
    Timers& timers();
    Transitions& transitions();
    Videos& videos();
    Window& window();

    /// Once a tick, after input, timers, transitions and completions.
    Signal<>& enterFrame();
    Signal<SystemEvent>& systemEvent();

    /// Moves the game on by one tick, without drawing.
    void tick();
    /// Draws the display tree unless it looks as it did last time; true when it drew.
    bool draw();
    /// Sends SystemEvent::Start, ticks and draws in real time until `quit`, then sends
    /// SystemEvent::Exit. It sleeps between ticks.
    void run();
    void quit();
    bool isQuitting() const;

    /// Keeps an object's memory until the end of the tick, so that it can be discarded from inside
    /// one of its own callbacks.
    void retire(std::shared_ptr<void> object);
    /// Frees those objects now, for whoever is about to take away something that they use.
    void freeRetired();

private:
    struct Facilities;

    std::unique_ptr<Facilities> _facilities;
};

} // namespace engine
