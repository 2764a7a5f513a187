#include "zarn/application.h"

#include "engine/environment.h"
#include "zarn/core/core.h"

namespace adventure {

Adventure::Adventure(engine::Engine& engine, ScriptRegistry scripts, Splash)
    : _engine(engine), _scripts(std::move(scripts)), _services(engine) {
    _core = std::make_unique<Core>(_scripts);
    _core->postInit();
    _core->openMainMenu();
}

Adventure::~Adventure() {
    // What was discarded in the last tick, or is discarded now, may use the services as it goes.
    _engine.freeRetired();
    _core.reset();
    _engine.freeRetired();
}

Application::Application(const engine::Environment& environment, ScriptRegistry scripts)
    : _engine(environment), _adventure(_engine, std::move(scripts), Adventure::Splash::Show) {}

} // namespace adventure
