/*
 * Connects the translation library to the display. The constructor loads the settings and installs
 * two hooks, through which the display passes texts and image paths, and the destructor takes them
 * out again. Both hooks depend on the library's current language, so set affects what passes
 * through them afterwards and does not itself touch what is already on the screen. The terminal
 * commands are added separately, in postInit.
 */
#include "zarn/language/language.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "zarn/config.h"
#include "zarn/libs/language/language.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/libs/utilities/text.h"

namespace adventure {
namespace {

namespace json = engine::json;

Pondrel::Language::Params readParams() {
    const Json config = readConfig("language");
    Pondrel::Language::Params params;
    json::read(config, "supported", params.supported);
    json::read(config, "default", params.defaultLanguage);
    json::read(config, "initial", params.initial);
    json::read(config, "directory", params.directory);
    json::read(config, "rebuild", params.rebuild);
    // Any other value, or none, leaves the format that Params starts with.
    if (json::at(config, "format") == "csv") params.format = Pondrel::Language::Format::Csv;
    // At least one language is always listed, so an empty or absent list becomes English alone.
    if (params.supported.empty()) params.supported = {"en"};
    return params;
}

} // namespace

Language::Language() {
    // Comes before the hooks are installed, so that they never run against a library that has not
    // been set up.
    Pondrel::language().init(readParams());
    display().localiseText = [this](engine::TextOptions& text) { text = localisedText(text); };
    display().localiseImage = [this](const engine::FilePath& path) { return localisedImage(path); };
}

Language::~Language() {
    // The hooks capture this, so leaving them in place would let the display call into a destroyed
    // object.
    display().localiseText = nullptr;
    display().localiseImage = nullptr;
}

void Language::postInit() {
    using Pondrel::Arguments;
    Pondrel::terminal().registerCommand(
        _owner, "setLanguage", [this](const Arguments& given) { set(given.text(0)); },
        "Sets the current language.");
    Pondrel::terminal().registerCommand(
        _owner, "getLanguage", [this](const Arguments&) { Pondrel::terminal().print(get()); },
        "Gets the current language.");
}

std::string Language::translate(std::string_view text, std::string_view code,
                                const std::vector<std::string>& arguments) const {
    return Pondrel::language().get(text, {arguments.begin(), arguments.end()}, code);
}

engine::FilePath Language::localisedImage(const engine::FilePath& path) const {
    // Without a current language the prefix would be a bare underscore.
    if (get().empty()) return path;
    engine::FilePath variant = path;
    // The code goes in after the last slash. With no slash, rfind gives npos, and adding 1 wraps
    // it to 0, so "sign.png" becomes "de_sign.png".
    variant.name.insert(path.name.rfind('/') + 1, get() + '_');
    if (!Pondrel::files().exists(variant)) return path;
    // The display adds the suffix that suits the screen.
    variant.name =
        Pondrel::Utilities::replaceSpecialCharactersInString(variant.name, "@4x", "").text;
    return variant;
}

engine::TextOptions Language::localisedText(engine::TextOptions options) const {
    options.text = translate(options.text);
    return options;
}

void Language::set(const std::string& code) {
    const bool isSupported = Pondrel::language().change(code);
    Pondrel::terminal().print(isSupported ? "Language set:" : "Language not supported:", code);
}

std::string Language::get() const {
    return Pondrel::language().current();
}

} // namespace adventure
