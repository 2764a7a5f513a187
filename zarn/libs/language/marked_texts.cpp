/*
 * Walks the resource tree and gathers the texts that stand between pairs of vertical bars into one
 * sorted set without duplicates. collect picks files by path and hands them to addFile, which
 * reads C++ through its string literals, JSON through its decoded strings and other files as raw
 * text. Each way ends in addRuns, which pairs the bars within one string at a time.
 */
#include "zarn/libs/language/marked_texts.h"

#include "engine/base/json.h"
#include "zarn/libs/language/string_literals.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/lists.h"

namespace Pondrel::MarkedTexts {
namespace {

using Texts = std::set<std::string>;

constexpr std::array defaultIncludes{".cpp", ".h", ".json", ".config", ".cfg", ".prop"};

// clang-format off
constexpr std::array defaultExcludes{
    ".git", ".DS_Store", "CMakePresets.json", "README.md", "LICENSE",
    ".png", ".jpg", ".jpeg", ".gif", ".webp", ".psd", ".svg", ".tiff", ".ico", ".icns",
    ".wav", ".ogg", ".mp3", ".opus", ".mp4", ".mpeg", ".ttf", ".otf",
    ".nib", ".storyboard", ".plist", ".xml", ".nmeta", ".src",
    ".pondrelLanguage", ".pondrelData",
    // These hold bars that are not markers.
    "zarn/libs/language", "zarn/libs/random"};
// clang-format on

/// The folders at the top of the repository that hold nothing a player reads.
constexpr std::array workshopFolders{"art", "build", "docs", "engine", "tests"};

// Matches anywhere in the path, not only at its end, so ".h" also accepts page.html. An empty
// string in the list matches every path.
bool holdsAny(const std::string& path, const std::vector<std::string>& texts) {
    return std::ranges::any_of(texts,
                               [&](const auto& text) { return path.find(text) != path.npos; });
}

// The search resumes after the closing bar, so "|Yes| or |No|" gives Yes and No but not " or ". A
// last bar without a partner is ignored, and "||" adds an empty text.
void addRuns(std::string_view text, Texts& found) {
    auto open = text.find(marker);
    while (open != text.npos) {
        const auto close = text.find(marker, open + 1);
        if (close == text.npos) return;
        found.emplace(text.substr(open + 1, close - open - 1));
        open = text.find(marker, close + 1);
    }
}

void addStrings(const engine::Json& value, Texts& found) {
    if (const auto text = engine::json::as<std::string>(value)) addRuns(*text, found);
    for (const auto& element : engine::json::elements(value)) addStrings(element, found);
    for (const auto& [key, member] : engine::json::members(value)) {
        addRuns(key, found);
        addStrings(member, found);
    }
}

void addFile(const std::string& path, const std::string& contents, Texts& found) {
    if (path.ends_with(".cpp") || path.ends_with(".h")) {
        // C++ must not reach the raw scan below, which would pair the bars of an expression such
        // as a || b and leave escapes undecoded.
        for (const auto& literal : stringLiterals(contents)) addRuns(literal, found);
    } else if (const auto value = engine::json::parse(contents)) {
        addStrings(*value, found);
    } else {
        addRuns(contents, found);
    }
}

} // namespace

Texts collect(std::vector<std::string> includes, std::vector<std::string> excludes) {
    includes.insert(includes.end(), defaultIncludes.begin(), defaultIncludes.end());
    excludes.insert(excludes.end(), defaultExcludes.begin(), defaultExcludes.end());
    const auto isWanted = [&](const engine::FilePath& path) {
        return !holdsAny(path.name, excludes) &&
               !Utilities::tableContains(workshopFolders, path.name);
    };

    Texts found;
    for (const auto& [path, isFolder] : Utilities::dirTree("", isWanted)) {
        // The includes are tested here and not in isWanted, because the path of a folder such as
        // zarn/libs holds none of the extensions.
        if (isFolder || !holdsAny(path.name, includes)) continue;
        addFile(path.name, Utilities::readInFile(path.name).value_or(""), found);
    }
    return found;
}

} // namespace Pondrel::MarkedTexts
