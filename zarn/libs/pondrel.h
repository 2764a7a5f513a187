#pragma once

#include "engine/engine.h"

/// The services under the adventure framework. Each service's header declares the function that
/// leads to the running application's instance of it, as in `Pondrel::settings()`.
namespace Pondrel {

/// The platform layer of the running application.
engine::Engine& platform();

inline engine::Display& display() {
    return platform().display();
}

inline engine::Files& files() {
    return platform().files();
}

} // namespace Pondrel
