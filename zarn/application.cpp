/*
 * Boots the game in three phases, driven by the splash or, without it, run straight away, and
 * takes it down while the services still exist.
 */
#include "zarn/application.h"

#include "engine/environment.h"
#include "zarn/core/core.h"
#include "zarn/libs/kelpo/core.h"

namespace adventure {

Adventure::Adventure(engine::Engine& engine, ScriptRegistry scripts, Splash splash)
    : _engine(engine), _scripts(std::move(scripts)), _services(engine) {
    using Event = kelpo::Kelpo::Event;
    const auto boot = [this](Event event) {
        if (event == Event::WillBuild) _core = std::make_unique<Core>(_scripts, *_splash);
        if (event == Event::DidShow) _core->postInit();
        if (event == Event::DidHide) _core->openMainMenu();
    };

    // Made even when it is not shown, as Core is given a reference to it.
    _splash = std::make_unique<kelpo::Kelpo>();
    const auto config = kelpo::Config::read();
    if (splash == Splash::Show && !config.disabled) {
        _splash->build(config, boot);
    } else {
        // The order matters: WillBuild makes the Core that the other two use.
        for (const Event phase : {Event::WillBuild, Event::DidShow, Event::DidHide}) boot(phase);
    }
}

Adventure::~Adventure() {
    // What was discarded in the last tick, or is discarded now, may use the services as it goes.
    _engine.freeRetired();
    _core.reset();
    // Frees what Core's own destruction has discarded.
    _engine.freeRetired();
}

Application::Application(const engine::Environment& environment, ScriptRegistry scripts)
    : _engine(environment), _adventure(_engine, std::move(scripts), Adventure::Splash::Show) {}

} // namespace adventure
