/*
 * Builds the splash's settings by laying the values of a JSON file over the defaults in the
 * struct. `read` takes the top-level values itself and passes the nested tables for text, colours
 * and logo to helpers, which write into the matching parts of the same config.
 */
#include "zarn/libs/kelpo/config.h"

#include "engine/base/json.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/web/endpoints.h"

namespace kelpo {
namespace {

namespace json = engine::json;
using engine::Json;

void readText(const Json& data, decltype(Config::text)& text) {
    json::read(data, "title", text.title);
    json::read(data, "subtitle", text.subtitle);
    json::read(data, "subtitleGap", text.subtitleGap);
    json::read(data, "fontSize", text.fontSize);
    json::read(data, "primaryFont", text.primaryFont);
    json::read(data, "secondaryFont", text.secondaryFont);
    json::read(data, "central", text.central);
    json::read(data, "hidden", text.hidden);
}

void readColours(const Json& data, decltype(Config::colours)& colours) {
    json::read(data, "primary", colours.primary);
    // The primary colour is made opaque whatever alpha the file gives: 0.5 becomes 1. The
    // secondary colour, used for shadows, keeps its own.
    colours.primary.a = 1;
    json::read(data, "secondary", colours.secondary);
    // The background comes as a pair, middle first. A list of any other length is ignored, and
    // both defaults stay.
    if (const auto& back = json::elements(json::at(data, "back")); back.size() == 2) {
        // `json::read` finds values by key, so the two elements are given names first.
        const Json named{{"middle", back[0]}, {"edge", back[1]}};
        json::read(named, "middle", colours.backMiddle);
        json::read(named, "edge", colours.backEdge);
    }
}

void readLogo(const Json& data, decltype(Config::logo)& logo) {
    json::read(data, "size", logo.size);
    json::read(data, "startsFixed", logo.startsFixed);
    json::read(data, "vorlixy", logo.vorlixy);
    json::read(data, "central", logo.central);
    json::read(data, "hidden", logo.hidden);
}

} // namespace

Config Config::read() {
    const Json data = Pondrel::Utilities::decodeJsonFile("kelpo.cfg");
    // The shared endpoint serves as the default address, so it has to be in place before the
    // file's own `puzzleURL` is read over it.
    Config config{.puzzleURL = Pondrel::Endpoints::read().puzzles};
    json::read(data, "disabled", config.disabled);
    json::read(data, "delay", config.delay);
    json::read(data, "duration", config.duration);
    json::read(data, "animated", config.animated);
    json::read(data, "shadowHeight", config.shadowHeight);
    json::read(data, "puzzleURL", config.puzzleURL);
    readText(json::at(data, "text"), config.text);
    readColours(json::at(data, "colours"), config.colours);
    readLogo(json::at(data, "logo"), config.logo);
    json::read(json::at(data, "screenshot"), "enabled", config.screenshot.enabled);
    json::read(json::at(data, "screenshot"), "delay", config.screenshot.delay);
    json::read(json::at(data, "sound"), "enabled", config.isSoundEnabled);
    json::read(json::at(data, "puzzle"), "enabled", config.puzzle.enabled);
    json::read(json::at(data, "puzzle"), "idleTimer", config.puzzle.idleTimer);
    return config;
}

} // namespace kelpo
