#include "zarn/libs/data/data.h"

#include "engine/base/json.h"
#include "zarn/libs/utilities/files.h"

namespace Pondrel {

using engine::Json;
namespace json = engine::json;

Container& Data::registered(std::string_view name) {
    if (Container* const container = getContainer(name)) return *container;
    return _containers.try_emplace(std::string(name), std::string(name)).first->second;
}

Container& Data::loadContainer(std::string_view name) {
    Container& container = registered(name);
    container.load();
    return container;
}

Container* Data::getContainer(std::string_view name) {
    if (name == primaryName) return this;
    const auto found = _containers.find(name);
    return found == _containers.end() ? nullptr : &found->second;
}

std::optional<std::string> Data::exportContainer(std::string_view name) {
    Container* const container = getContainer(name);
    if (!container) return std::nullopt;
    Json exports = Json::object();
    for (const auto& box : container->list()) exports[box] = container->exportBox(box).value_or("");
    return b64Encode(json::write(exports));
}

Container* Data::importContainer(std::string_view text, std::string_view name, Params params) {
    const Json exports = Utilities::decodeSavedText(text);
    const auto isExport = [](const Json& value) {
        return isBoxExport(json::as<std::string>(value).value_or(""));
    };
    if (!Utilities::isKeyedTable(exports) || !std::ranges::all_of(exports, isExport))
        return nullptr;

    Container& container = registered(name);
    if (!container.isInitiated()) container.init(std::move(params));
    for (const auto& [box, exported] : json::members(exports)) {
        container.importBox(exported.get<std::string>(), box);
    }
    return container.save() ? &container : nullptr;
}

Container* Data::duplicateContainer(std::string_view newName, std::string_view source) {
    const auto text = exportContainer(source);
    if (newName.empty() || !text) return nullptr;
    return importContainer(*text, newName, getContainer(source)->params());
}

} // namespace Pondrel
