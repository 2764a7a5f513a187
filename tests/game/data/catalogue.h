#pragma once

#include "zarn/theatre/theatre_config.h"

#include <set>
#include <string>

namespace test {

/// The sorts of thing that data and scripts refer to by name.
enum class Kind { Stage, Script, Picture, Film, File, Sound, Item, Shader, Emitter };

std::string_view nameOf(Kind kind);

/// Knows what the running game really has.
class Catalogue {
public:
    Catalogue();

    bool has(Kind kind, const std::string& name) const;

private:
    bool hasStage(std::string name) const;

    adventure::TheatreConfig _theatre;
    std::set<std::string> _sounds;
    std::set<std::string> _items;
};

} // namespace test
