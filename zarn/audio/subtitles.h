#pragma once

#include "zarn/messages/messages.h"

namespace adventure {

/// The captions that go with spoken sounds, from subtitles.cfg.
class Subtitles {
public:
    Subtitles();

    /// Does nothing for a sound that has none.
    void show(std::string_view sound) const;

private:
    std::map<std::string, std::vector<Messages::Message>, std::less<>> _lines;
};

} // namespace adventure
