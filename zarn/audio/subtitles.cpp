#include "zarn/audio/subtitles.h"

#include "zarn/config.h"
#include "zarn/core/core.h"

namespace adventure {
namespace {

namespace json = engine::json;

/// A text, or a record of a text and its delay.
Messages::Message readMessage(const Json& value) {
    Messages::Message message{.text = json::as<std::string>(value).value_or("")};
    json::read(value, "text", message.text);
    if (const auto delay = json::get<double>(value, "delay")) message.delay = Duration(*delay);
    return message;
}

} // namespace

Subtitles::Subtitles() {
    const Json config = readConfig("subtitles");
    for (const auto& [sound, line] : json::members(json::at(config, "lines"))) {
        auto& messages = _lines[sound];
        if (!line.is_array()) messages.push_back(readMessage(line));
        for (const Json& part : json::elements(line)) messages.push_back(readMessage(part));
    }
}

void Subtitles::show(std::string_view sound) const {
    const auto found = _lines.find(sound);
    if (found != _lines.end()) zarn->messages().show(found->second);
}

} // namespace adventure
