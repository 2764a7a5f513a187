/*
 * Looks up each verb's phrase and cursor in two maps filled once from the config, with a fallback
 * for a verb that is missing from either.
 */
#include "zarn/verbs.h"

#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/language/language.h"
#include "zarn/libs/cursor/cursor.h"

namespace adventure {

Verbs::Verbs() {
    const Json config = readConfig("verbs");
    for (const auto& [verb, entry] : engine::json::members(config)) {
        // An entry may give just one of the two; the other then falls back on its own.
        if (auto text = engine::json::get<std::string>(entry, "text")) _texts[verb] = *text;
        if (auto cursor = engine::json::get<std::string>(entry, "cursor")) _cursors[verb] = *cursor;
    }
}

std::string Verbs::get(std::string_view verb) const {
    const auto text = _texts.find(verb);
    return text != _texts.end() ? text->second : zarn->language().translate(verb) + " %s";
}

std::string Verbs::phrase(std::string_view verb, const std::vector<std::string>& words) const {
    constexpr std::string_view slot = "%s";
    std::string text = zarn->language().translate(get(verb));
    std::size_t place = 0;
    for (const std::string& word : words) {
        place = text.find(slot, place);
        if (place == std::string::npos) break;
        text.replace(place, slot.size(), word);
        // Stepping past the inserted word keeps a "%s" inside it from being filled. In "Use %s
        // with %s", "key" goes in at 4 and the search resumes at 7. Surplus words are dropped, and
        // surplus slots stay.
        place += word.size();
    }
    return text;
}

std::string Verbs::getCursor(std::string_view verb) const {
    const auto cursor = _cursors.find(verb);
    return cursor != _cursors.end() ? cursor->second : Pondrel::Cursor::defaultState;
}

} // namespace adventure
