#include "zarn/libs/services.h"

#include "zarn/libs/audio/audio.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/libs/time/time.h"
#include "zarn/libs/timer/timer.h"
#include "zarn/libs/transition/transition.h"

#include <stdexcept>

namespace Pondrel {
namespace {

Services::Instances* running = nullptr;

/// Keeps the Pondrel names working from before the first service is made until the last has gone.
struct Registration {
    explicit Registration(Services::Instances* instances) {
        if (running) throw std::logic_error("only one set of services can run at a time");
        running = instances;
    }
    ~Registration() { running = nullptr; }
};

} // namespace

/// A service may use those above it while it is made and destroyed.
struct Services::Instances {
    explicit Instances(engine::Engine& engine) : platform(engine) {}

    engine::Engine& platform;
    Registration registration{this};
    Time time;
    Timer timer;
    Transition transition;
    Input input;
    Cursor cursor;
    Terminal terminal;
    Audio audio;
};

Services::Services(engine::Engine& engine) : _instances(std::make_unique<Instances>(engine)) {}

Services::~Services() = default;

engine::Engine& platform() {
    return running->platform;
}

Time& time() {
    return running->time;
}

Timer& timer() {
    return running->timer;
}

Transition& transition() {
    return running->transition;
}

Input& input() {
    return running->input;
}

Cursor& cursor() {
    return running->cursor;
}

Terminal& terminal() {
    return running->terminal;
}

Audio& audio() {
    return running->audio;
}

} // namespace Pondrel
