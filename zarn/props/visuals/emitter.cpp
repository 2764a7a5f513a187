/*
 * Loads a particle description by name and adjusts it in memory before the display builds an
 * emitter from it. The picture's path is completed during loading, then the particle count is
 * scaled, and the colours are converted if props take the mode filter. All of this must precede
 * the call that makes the emitter, which is handed the finished description.
 */
#include "zarn/props/visuals/factories.h"

#include "engine/files/files.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/props/appearance.h"
#include "zarn/stage/stage.h"

namespace adventure::visuals {

namespace json = engine::json;
using Pondrel::settings;

namespace {

/// An object, or null when there is no such description.
Json loadDescription(const std::string& name) {
    for (const std::string folder : {"game/emitters/", "zarn/assets/emitters/"}) {
        const std::string path = folder + name + ".json";
        if (!Pondrel::files().exists(path)) continue;
        Json description = Pondrel::Utilities::decodeJsonFile(path);
        // A file that does not hold an object ends the search: it is reported as missing, and the
        // second folder is not tried.
        if (!description.is_object()) break;
        const auto picture = json::get<std::string>(description, "textureFileName");
        // A bare "spark.png" found through game/emitters/ becomes "game/emitters/spark.png"; a
        // name that already contains the folder is kept.
        if (picture && picture->find(folder) == std::string::npos) {
            description["textureFileName"] = folder + *picture;
        }
        return description;
    }
    platform().diagnostics().reportMissing("emitter", name);
    return nullptr;
}

void convertColours(Json& description, Rgba (*convert)(Rgba)) {
    for (const std::string colour :
         {"startColor", "finishColor", "startColorVariance", "finishColorVariance"}) {
        const auto part = [&](const char* component) {
            return json::get<double>(description, colour + component).value_or(0);
        };
        // An absent component counts as 0, and all three are written back for each colour, so keys
        // the data left out appear afterwards. Alpha is not touched.
        const Rgba converted = convert({part("Red"), part("Green"), part("Blue")});
        description[colour + "Red"] = converted.r;
        description[colour + "Green"] = converted.g;
        description[colour + "Blue"] = converted.b;
    }
}

void applyColourMode(Json& description) {
    // Greyscale wins when both modes are on.
    if (settings().isOn("graphicsGrayscaleModeEnabled")) {
        convertColours(description, Pondrel::Colour::rgbToGrayscale);
    } else if (settings().isOn("graphicsSepiaModeEnabled")) {
        convertColours(description, Pondrel::Colour::rgbToSepia);
    }
}

} // namespace

Handle<engine::Emitter> newEmitter(const VisualRecord& record, const Stage& stage) {
    Json description = loadDescription(record.text("name"));
    // Loading comes before the settings check, so a missing description is reported even while
    // particles are turned off.
    if (description.is_null() || !settings().isOn("graphicsParticlesEnabled")) return {};

    if (const auto count = json::get<double>(description, "maxParticles")) {
        // A limit of 200 at a strength of 0.5 becomes 100.
        description["maxParticles"] = *count * settings().number("graphicsParticleStrength", 1);
    }
    if (propsTakeModeFilter()) applyColourMode(description);
    return display().newEmitter(stage.getVisual(), description);
}

} // namespace adventure::visuals
