#pragma once

#include "zarn/types.h"

/// The steps by which Core sets the services and the platform up, in the order it takes them.
namespace adventure::startUp {

/// Those that the localisation front needs.
void initFirstServices();
/// The rest. `errorContext` gives what each error report says about the game.
void initOtherServices(const std::function<Json()>& errorContext);
void configurePlatform();
void registerConsoleCommands(const Owner& owner);

} // namespace adventure::startUp
