/*
 * Reads the credits and gathers neighbouring entries of one category into sections.
 */
#include "zarn/frontend/credits_list.h"

#include "zarn/config.h"

namespace adventure {

CreditsList CreditsList::read() {
    namespace json = engine::json;
    const Json file = readConfig("credits");
    CreditsList list;
    json::read(file, "scrollSpeed", list.scrollSpeed);

    std::optional<std::string> previous;
    for (const Json& item : json::elements(json::at(file, "items"))) {
        const std::string category = json::get<std::string>(item, "category").value_or("");
        // An empty previous differs from any string, so the first item always opens a section and
        // back() is valid. Categories A, A, B, A give three sections, each titled by its first
        // item.
        if (std::exchange(previous, category) != category) {
            list.sections.push_back({json::get<std::string>(item, "title").value_or(category)});
        }
        list.sections.back().names.push_back(json::get<std::string>(item, "name").value_or(""));
    }
    return list;
}

} // namespace adventure
