/*
 * Finds a custom effect by name and hands it to the display. loadFilterEffect() tries each folder
 * in turn, and readKernel() builds the effect from its JSON record and shader sources, or gives
 * nothing so that the next folder is tried.
 */
#include "zarn/props/filter_effects.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/types.h"

namespace adventure {

namespace json = engine::json;

namespace {

engine::Kernel::Parameter readParameter(const Json& record) {
    engine::Kernel::Parameter parameter;
    json::read(record, "name", parameter.name);
    json::read(record, "default", parameter.defaultValue);
    json::read(record, "minimum", parameter.minimum);
    json::read(record, "maximum", parameter.maximum);
    return parameter;
}

std::optional<engine::Kernel> readKernel(const std::string& folder, const std::string& name) {
    const Json record = Pondrel::Utilities::decodeJsonFile(folder + name + ".json");
    std::vector<std::string> sources;
    json::read(record, "sources", sources);
    if (sources.empty()) return std::nullopt;

    engine::Kernel kernel{.name = name};
    for (const std::string& file : sources) {
        // One unreadable source gives up the whole effect, so none is defined in part. The files
        // are joined in the order listed, with nothing put between them.
        const auto source = Pondrel::files().read(folder + file);
        if (!source) return std::nullopt;
        kernel.source += *source;
    }
    for (const Json& parameter : json::elements(json::at(record, "parameters"))) {
        kernel.parameters.push_back(readParameter(parameter));
    }
    json::read(record, "isTimeDriven", kernel.isTimeDriven);
    return kernel;
}

} // namespace

bool loadFilterEffect(const std::string& name) {
    // Spares the files once an effect is defined. A name that failed is searched for and reported
    // again on every call.
    if (display().hasKernel(name)) return true;
    // The game's folder comes first, so its effect takes the place of a built-in one with the same
    // name.
    for (const char* folder : {"game/shaders/", "zarn/assets/shaders/"}) {
        if (auto kernel = readKernel(folder, name)) {
            display().defineKernel(std::move(*kernel));
            return true;
        }
    }
    platform().diagnostics().reportMissing("shader", name);
    return false;
}

} // namespace adventure
