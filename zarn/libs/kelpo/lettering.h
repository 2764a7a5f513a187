#pragma once

#include "engine/display/group.h"
#include "zarn/libs/kelpo/config.h"

namespace kelpo {

/// The maker's name and the row of letters under it, which slide in and out.
class Lettering {
public:
    Lettering(const engine::Handle<engine::Group>& parent, const Config& config);

    engine::Group& visual() const { return *_visual; }

    /// Each gives the time that it takes.
    engine::Duration slideIn();
    engine::Duration slideOut();

private:
    engine::Handle<engine::Group> _visual;
    /// Each of these holds a text over its shadow.
    engine::Handle<engine::Group> _title;
    std::vector<engine::Handle<engine::Group>> _letters;
};

} // namespace kelpo
