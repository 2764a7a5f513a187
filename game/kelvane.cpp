#include "game/kelvane.h"

namespace game {

engine::Application application() {
    return {.appName = "Kelvane",
            .appVersion = "1.0.6",
            .appPackageId = "org.kelvane.Kelvane",
            .mode = "release",
            .build = "2024.3709"};
}

adventure::ScriptRegistry scripts() {
    adventure::ScriptRegistry registry;
    return registry;
}

} // namespace game
