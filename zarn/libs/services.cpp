#include "zarn/libs/services.h"

#include "engine/system/system.h"
#include "zarn/libs/audio/audio.h"
#include "zarn/libs/cloud/cloud.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/data/data.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/error/error.h"
#include "zarn/libs/feedback/feedback.h"
#include "zarn/libs/fonts/fonts.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/inventory/inventory.h"
#include "zarn/libs/language/language.h"
#include "zarn/libs/promo/promo.h"
#include "zarn/libs/random/random.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/steam/steam.h"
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
    Device device{platform.system().device()};
    Random random;
    Settings settings;
    Data data;
    Inventory inventory;
    Language language;
    Fonts fonts;
    Colour colour;
    Error error;
    Time time;
    Timer timer;
    Transition transition;
    Input input;
    Cursor cursor;
    Terminal terminal;
    Audio audio;
    Cloud cloud;
    Feedback feedback;
    Promo promo;
    Steam steam;
};

Services::Services(engine::Engine& engine) : _instances(std::make_unique<Instances>(engine)) {}

Services::~Services() = default;

engine::Engine& platform() {
    return running->platform;
}

Device& device() {
    return running->device;
}

Random& random() {
    return running->random;
}

Settings& settings() {
    return running->settings;
}

Data& data() {
    return running->data;
}

Inventory& inventory() {
    return running->inventory;
}

Language& language() {
    return running->language;
}

Fonts& fonts() {
    return running->fonts;
}

Colour& colour() {
    return running->colour;
}

Error& error() {
    return running->error;
}

Cloud& cloud() {
    return running->cloud;
}

Feedback& feedback() {
    return running->feedback;
}

Promo& promo() {
    return running->promo;
}

Steam& steam() {
    return running->steam;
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
