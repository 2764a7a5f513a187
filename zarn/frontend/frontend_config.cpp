/*
 * Reads the menu's configuration into a FrontendConfig whose members already hold their defaults.
 * read() goes through the file once and passes the fonts, the title picture and the backdrop's
 * colour to helpers, which deal with values that differ by platform, with the notations of a
 * colour and with fallbacks.
 */
#include "zarn/frontend/frontend_config.h"

#include "zarn/config.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/device/device.h"

namespace adventure::menu {
namespace {

namespace json = engine::json;

/// A value can be given by platform, with a "default" for the rest. It is always a part of the
/// loaded configuration, which outlives what is read from it.
const Json& forPlatform(const Json& value) {
    // Anything but an object holds for all platforms: a size of 20 and a size of {"default": 20}
    // both give 20. A platform whose own entry is null gets the default too.
    if (!value.is_object()) return value; // NOLINT(bugprone-return-const-ref-from-parameter)
    const Json& own = json::at(value, Pondrel::device().getPlatform());
    return own.is_null() ? json::at(value, "default") : own;
}

/// A list of components, the name of a registered colour, or six hexadecimal digits.
std::optional<Rgba> colourIn(const Json& object, std::string_view key) {
    // A text is looked up as a registered name first, and read as hexadecimal digits only when
    // there is no such colour.
    if (const auto name = json::get<std::string>(object, key)) {
        const auto registered = Pondrel::colour().get(*name);
        return registered ? registered : Pondrel::Colour::hexToRGB(*name);
    }
    // Neither a text nor a list means that no colour was chosen, which the caller can tell apart
    // from black.
    if (!json::at(object, key).is_array()) return std::nullopt;
    Rgba colour;
    json::read(object, key, colour);
    return colour;
}

// Only the name and the size can differ by platform; the offset and the colour are shared. Without
// a name the role keeps the system's font, and without a size it stays at 14.
FontRole readFontRole(const Json& record) {
    FontRole role;
    role.name = json::as<std::string>(forPlatform(json::at(record, "name"))).value_or("");
    role.size = json::as<double>(forPlatform(json::at(record, "size"))).value_or(role.size);
    json::read(record, "offset", role.offset);
    role.fillColour = colourIn(record, "fillColour");
    return role;
}

// Gives nothing unless the record is an object, so that a configuration without a picture leaves
// the title image unset.
std::optional<TitleImage> readTitleImage(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    TitleImage image;
    json::read(record, "path", image.path);
    json::read(record, "width", image.size.width);
    json::read(record, "height", image.size.height);
    json::read(record, "offset", image.offset);
    // The common scale fills in for an axis that has none of its own: a scale of 2 with an xScale
    // of 3 gives 3 across and 2 down.
    const double scale = json::get<double>(record, "scale").value_or(1);
    image.scale = {json::get<double>(record, "xScale").value_or(scale),
                   json::get<double>(record, "yScale").value_or(scale)};
    return image;
}

} // namespace

FrontendConfig FrontendConfig::read() {
    const Json file = readConfig("frontend");
    FrontendConfig config;
    json::read(file, "image", config.image);
    config.colour = colourIn(file, "colour");
    json::read(file, "stage", config.stage);
    // A role listed here without a size gets 14, not the primary font's size, which is for roles
    // that are not listed at all.
    for (const auto& [name, record] : json::members(json::at(file, "fonts"))) {
        config.fonts[name] = readFontRole(record);
    }
    config.titleImage = readTitleImage(json::at(file, "titleImage"));
    json::read(file, "buttonGap", config.buttonGap);
    json::read(file, "buttonOffset", config.buttonOffset);
    json::read(json::at(file, "colours"), "primary", config.primaryColour);
    for (const auto& [id, link] : json::members(json::at(file, "socialLinks"))) {
        // Entries that are empty or not text are left out, so an ID found in the map has an
        // address.
        const std::string address = json::as<std::string>(link).value_or("");
        if (!address.empty()) config.socialLinks[id] = address;
    }
    json::read(file, "placeSocialButtonsAtBottom", config.placeSocialButtonsAtBottom);
    json::read(file, "closeMainMenuOnPress", config.closeMainMenuOnPress);
    json::read(file, "blurCurrentStage", config.blurCurrentStage);
    json::read(file, "primaryFont", config.primaryFont.name);
    json::read(file, "primaryFontSize", config.primaryFont.size);
    return config;
}

} // namespace adventure::menu
