/*
 * Loads the captions once, keyed by sound name, and passes a sound's messages to the game's
 * message display when that sound is played.
 */
#include "zarn/audio/subtitles.h"

#include "zarn/config.h"
#include "zarn/core/core.h"

namespace adventure {

namespace json = engine::json;

Subtitles::Subtitles() {
    const Json config = readConfig("subtitles");
    for (const auto& [sound, line] : json::members(json::at(config, "lines"))) {
        _lines[sound] = readMessages(line);
    }
}

void Subtitles::show(std::string_view sound) const {
    const auto found = _lines.find(sound);
    if (found != _lines.end()) zarn->messages().show(found->second);
}

} // namespace adventure
