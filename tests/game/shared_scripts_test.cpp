#include "engine/base/json.h"
#include "game/kelvane.h"
#include "tests/driver/test_game.h"
#include "tests/support/folders.h"
#include "zarn/stage/script_registry.h"
#include "zarn/stage/stage_script.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::size_t skipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

/// The word that starts at `at`, which may be empty.
std::string wordAt(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isWordCharacter(text[end])) ++end;
    return text.substr(at, end - at);
}

/// From `open`, which is a "{" or a "(", to just past what closes it.
std::size_t closing(const std::string& text, std::size_t open) {
    const char opening = text[open];
    const char closer = opening == '{' ? '}' : ')';
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        if (text[at] == opening) ++depth;
        if (text[at] == closer && --depth == 0) return at + 1;
    }
    return text.size();
}

/// The namespace that a source file declares first, as "game::area3".
std::string namespaceOf(const std::string& text) {
    const std::size_t at = text.find("namespace ");
    if (at == std::string::npos) return "";
    const std::size_t start = skipSpace(text, at + 10);
    std::size_t end = start;
    while (end < text.size() && (isWordCharacter(text[end]) || text[end] == ':')) ++end;
    return text.substr(start, end - start);
}

/// What the game's own sources say of each of its classes: what it derives from, and which
/// shared scripts each of its members asks for with `script<...>()`, whether the member is
/// written in the class or elsewhere. Read from the text, as the compiler keeps no record of it.
class Sources {
public:
    Sources() {
        for (const auto& entry : fs::recursive_directory_iterator(sourceFolder() / "game")) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            const std::string text = readFile(entry.path());
            const std::string space = namespaceOf(text);
            readClasses(text, space);
            readMembers(text, space);
        }
    }

    /// The classes of the shared scripts that the class `name` ("game::area3::Zodiac") asks
    /// for: in any member of its own, and in those members of its bases that its own code calls.
    std::set<std::string> askedForBy(const std::string& name) const {
        std::set<std::string> asked;
        std::string callers;
        for (const Class* known = find(name, ""); known != nullptr;
             known = known->bases.empty() ? nullptr : find(known->bases.front(), known->space)) {
            for (const auto& [member, wanted] : known->asks) {
                if (known->name == name || callers.find(member + "(") != std::string::npos) {
                    asked.insert(wanted.begin(), wanted.end());
                }
            }
            callers += known->text;
        }
        return asked;
    }

private:
    struct Class {
        std::string name;
        std::string space;
        std::vector<std::string> bases;
        /// By member, the shared scripts' classes that it asks for.
        std::map<std::string, std::set<std::string>> asks;
        std::string text;
    };

    /// A class by its name, looked for from the namespace `space` outwards.
    const Class* find(const std::string& name, std::string space) const {
        while (true) {
            const auto known =
                _classes.find(space.empty() ? name : fmt::format("{}::{}", space, name));
            if (known != _classes.end()) return &known->second;
            if (space.empty()) return nullptr;
            const std::size_t colons = space.rfind("::");
            space = colons == std::string::npos ? "" : space.substr(0, colons);
        }
    }

    Class& entry(const std::string& name, const std::string& space) {
        const std::string full = space.empty() ? name : space + "::" + name;
        Class& known = _classes[full];
        known.name = full;
        known.space = space;
        return known;
    }

    /// `class Name : public Base {...}`, and the same with `struct`.
    void readClasses(const std::string& text, const std::string& space) {
        for (const std::string_view keyword : {"class ", "struct "}) {
            for (std::size_t at = text.find(keyword); at != std::string::npos;
                 at = text.find(keyword, at + 1)) {
                if (at > 0 && isWordCharacter(text[at - 1])) continue;
                std::size_t next = skipSpace(text, at + keyword.size());
                const std::string name = wordAt(text, next);
                next = skipSpace(text, next + name.size());
                if (text.compare(next, 5, "final") == 0) next = skipSpace(text, next + 5);
                if (name.empty() || next >= text.size()) continue;
                std::vector<std::string> bases;
                if (text[next] == ':' && text.compare(next, 2, "::") != 0) {
                    const std::size_t open = text.find_first_of("{;", next);
                    if (open == std::string::npos || text[open] != '{') continue;
                    bases = basesIn(text.substr(next + 1, open - next - 1));
                    next = open;
                }
                if (text[next] != '{') continue;
                Class& known = entry(name, space);
                known.bases = bases;
                known.text += text.substr(next, closing(text, next) - next);
                noteMembers(known, text.substr(next, closing(text, next) - next));
            }
        }
    }

    /// `Name::member(...) ... {...}`, where the class's members are defined outside it.
    void readMembers(const std::string& text, const std::string& space) {
        for (std::size_t at = text.find("::"); at != std::string::npos;
             at = text.find("::", at + 2)) {
            std::size_t start = at;
            while (start > 0 && isWordCharacter(text[start - 1])) --start;
            const std::string owner = text.substr(start, at - start);
            std::size_t next = at + 2;
            if (next < text.size() && text[next] == '~') ++next;
            const std::string member = wordAt(text, next);
            next = skipSpace(text, next + member.size());
            if (owner.empty() || member.empty() || next >= text.size() || text[next] != '(') {
                continue;
            }
            next = skipSpace(text, closing(text, next));
            // A call is followed by ";", ")" or an operator; a definition by its body, or first
            // by "const", "override", "noexcept", "->" or the list of a constructor.
            if (next >= text.size() ||
                std::string_view("{:con-").find(text[next]) == std::string_view::npos) {
                continue;
            }
            const std::size_t open = text.find_first_of("{;", next);
            if (open == std::string::npos || text[open] != '{') continue;
            Class& known = entry(owner, space);
            const std::string body = text.substr(open, closing(text, open) - open);
            known.text += body;
            noteAskings(known.asks[member], body);
        }
    }

    static std::vector<std::string> basesIn(const std::string& list) {
        std::vector<std::string> bases;
        for (std::size_t at = 0; at < list.size();) {
            if (!isWordCharacter(list[at])) {
                ++at;
                continue;
            }
            const std::string word = wordAt(list, at);
            if (word != "public" && word != "private" && word != "protected") bases.push_back(word);
            at += word.size();
        }
        return bases;
    }

    /// Each member written in the class's body: the last name before a "(" at the top level of
    /// the body, when a "{" follows at that level.
    static void noteMembers(Class& known, const std::string& body) {
        std::string member;
        for (std::size_t at = 1; at + 1 < body.size(); ++at) {
            if (isWordCharacter(body[at]) && !isWordCharacter(body[at - 1])) {
                const std::string word = wordAt(body, at);
                const std::size_t after = skipSpace(body, at + word.size());
                if (after < body.size() && body[after] == '(') member = word;
                at += word.size() - 1;
            } else if (body[at] == '(') {
                at = closing(body, at) - 1;
            } else if (body[at] == '{') {
                const std::size_t end = closing(body, at);
                noteAskings(known.asks[member], body.substr(at, end - at));
                at = end - 1;
            }
        }
    }

    static void noteAskings(std::set<std::string>& asks, const std::string& body) {
        constexpr std::string_view asking = "script<";
        for (std::size_t at = body.find(asking); at != std::string::npos;
             at = body.find(asking, at + 1)) {
            if (at > 0 && isWordCharacter(body[at - 1])) continue;
            const std::string wanted = wordAt(body, at + asking.size());
            if (body.compare(at + asking.size() + wanted.size(), 2, ">(") == 0) {
                asks.insert(wanted);
            }
        }
    }

    std::map<std::string, Class> _classes;
};

/// The class's name, with its namespaces.
std::string classOf(const adventure::StageScript& script) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(script).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? readable : typeid(script).name();
    std::free(readable);
    return name;
}

/// The name without its namespaces.
std::string lastPartOf(const std::string& name) {
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// Each shared script's class, with the name that a stage lists it by.
std::map<std::string, std::string> sharedScripts(const adventure::ScriptRegistry& registry) {
    std::map<std::string, std::string> names;
    const std::string table = readFile(sourceFolder() / "game/scripts/scripts.cpp");
    constexpr std::string_view adding = "addShared<";
    for (std::size_t at = table.find(adding); at != std::string::npos;
         at = table.find(adding, at + 1)) {
        const std::size_t quote = table.find('"', at);
        const std::string name = wordAt(table, quote + 1);
        if (const auto script =
                registry.makeStageScript(adventure::ScriptRegistry::sharedModulePath(name))) {
            names[lastPartOf(classOf(*script))] = name;
        }
    }
    return names;
}

/// A line for each stage whose scripts ask for a shared script that its data does not list, as
/// "area3-table: tamsel". Such a script is answered by a stand-in that does nothing, so a puzzle
/// opens without a word, or a tape without its sound.
std::vector<std::string> unlistedSharedScripts() {
    const adventure::ScriptRegistry registry = game::scripts();
    const Sources sources;
    const std::map<std::string, std::string> shared = sharedScripts(registry);
    std::vector<std::string> found;
    const fs::path stages = sourceFolder() / "game/stages";
    for (const auto& entry : fs::recursive_directory_iterator(stages)) {
        if (entry.path().filename() != "stage.cfg") continue;
        const std::string folder =
            "game/stages/" + fs::relative(entry.path().parent_path(), stages).generic_string();
        std::string stage = folder.substr(std::string_view("game/stages/").size());
        std::ranges::replace(stage, '/', '-');

        const auto data = engine::Json::parse(readFile(entry.path()), nullptr, false);
        if (data.is_discarded() || !data.contains("scripts")) continue;
        std::set<std::string> listed;
        std::set<std::string> asked;
        for (const auto& script : data["scripts"]) {
            const std::string name = script.value("name", "");
            const bool isShared = script.value("shared", false);
            if (isShared) listed.insert(name);
            const auto made = registry.makeStageScript(
                isShared ? adventure::ScriptRegistry::sharedModulePath(name)
                         : adventure::ScriptRegistry::modulePath(folder, name));
            if (!made) continue;
            for (const std::string& wanted : sources.askedForBy(classOf(*made))) {
                if (const auto name = shared.find(wanted); name != shared.end()) {
                    asked.insert(name->second);
                }
            }
        }
        for (const std::string& name : asked) {
            if (!listed.contains(name)) found.push_back(fmt::format("{}: {}", stage, name));
        }
    }
    std::ranges::sort(found);
    return found;
}

TEST(SharedScripts, EveryStageListsTheSharedScriptsThatItsScriptsAskFor) {
    const TestGame game; // Some scripts read the game's configuration as they are made.
    EXPECT_THAT(unlistedSharedScripts(), testing::IsEmpty());
}

} // namespace
} // namespace test
