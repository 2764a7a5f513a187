#pragma once

#include "tests/support/test_engine.h"
#include "zarn/libs/services.h"

namespace test {

/// A TestEngine with the Pondrel services on top of it, none of them initialised.
class TestServices : public TestEngine {
public:
    explicit TestServices(const Adjust& adjust = {}) : TestEngine(adjust) {
        _services.emplace(engine());
    }

    /// As the game does when it is closed and started again: only the files are kept.
    void restart(const Adjust& adjust = {}) {
        engine().systemEvent().emit(engine::SystemEvent::Exit);
        _services.reset();
        TestEngine::restart(adjust);
        _services.emplace(engine());
    }

    /// Restarts on one of the devices that DeviceProfile names.
    void restartAs(std::string_view device) {
        restart([&](engine::Environment& environment) {
            environment.device = engine::DeviceProfile::named(device).value();
        });
    }

private:
    std::optional<Pondrel::Services> _services;
};

} // namespace test
