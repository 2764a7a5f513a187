#pragma once

#include "engine/display/group.h"
#include "zarn/libs/kelpo/config.h"

#include <random>

namespace kelpo {

/// The maker's mark, in slices that jitter sideways.
class Logo {
public:
    Logo(const engine::Handle<engine::Group>& parent, const Config& config,
         engine::Callback onTapped);

    engine::Group& visual() const { return *_visual; }

    /// It goes on for as long as the logo lasts.
    void startJitter();
    void fadeIn();
    void fadeOut();

private:
    void jitter(const engine::Handle<engine::DisplayObject>& segment);
    int draw(int lowest, int highest);

    engine::Handle<engine::Group> _visual;
    std::mt19937 _random;
    engine::Owner _owner;
};

} // namespace kelpo
