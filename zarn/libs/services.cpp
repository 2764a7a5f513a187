#include "zarn/libs/services.h"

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
};

Services::Services(engine::Engine& engine) : _instances(std::make_unique<Instances>(engine)) {}

Services::~Services() = default;

engine::Engine& platform() {
    return running->platform;
}

} // namespace Pondrel
