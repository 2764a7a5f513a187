#pragma once

#include "engine/engine.h"
#include "zarn/libs/services.h"
#include "zarn/stage/script_registry.h"

namespace kelpo {
class Kelpo;
}

namespace adventure {

class Core;

/// One run of an adventure on an engine: it owns the services, the splash and Core, and takes them
/// through the three phases of the boot.
class Adventure {
public:
    /// The splash also stays away when its own configuration disables it.
    enum class Splash { Show, Skip };

    Adventure(engine::Engine& engine, ScriptRegistry scripts, Splash splash);
    ~Adventure();

private:
    engine::Engine& _engine;
    ScriptRegistry _scripts;
    Pondrel::Services _services;
    std::unique_ptr<kelpo::Kelpo> _splash;
    std::unique_ptr<Core> _core;
};

/// The one owner of everything in the program.
class Application {
public:
    /// Throws, with a sentence for the player, when the game cannot run on this machine.
    Application(const engine::Environment& environment, ScriptRegistry scripts);

    /// Plays until the player quits.
    void run() { _engine.run(); }

private:
    engine::Engine _engine;
    Adventure _adventure;
};

} // namespace adventure
