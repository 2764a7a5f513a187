#pragma once

#include "engine/display/group.h"
#include "zarn/frontend/frontend_config.h"

namespace adventure {
class Stage;
}

namespace adventure::menu {

/// What lies behind the menu's screens: a picture, a colour over it, and a stage of its own over
/// both. Each is optional.
class Backdrop {
public:
    explicit Backdrop(const FrontendConfig& config);
    ~Backdrop();

    /// Builds the stage, unless it is still there from last time.
    void show();
    void hide() { _visual->isVisible = false; }
    void destroyStage();
    void update(double dt);
    void toFront() { _visual->toFront(); }

private:
    std::optional<std::string> _stageName;
    Owned<engine::Group> _visual;
    std::shared_ptr<Stage> _stage;
};

} // namespace adventure::menu
