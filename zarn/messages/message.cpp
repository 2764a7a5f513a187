/*
 * Reads captions in the order given, treating a lone value as a list of one and skipping entries
 * without text.
 */
#include "zarn/messages/message.h"

#include "engine/base/json.h"

namespace adventure {

namespace json = engine::json;

std::vector<Message> readMessages(const engine::Json& value) {
    std::vector<Message> messages;
    for (const auto& entry : value.is_array() ? value : engine::Json::array({value})) {
        const auto text =
            json::as<std::string>(entry.is_object() ? json::at(entry, "text") : entry);
        // An empty string is still a text, and stays as a silence.
        if (!text) continue;
        messages.push_back({.text = *text});
        if (const auto delay = json::get<double>(entry, "delay")) {
            messages.back().delay = engine::Duration(*delay);
        }
    }
    return messages;
}

} // namespace adventure
