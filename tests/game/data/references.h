#pragma once

#include "tests/game/data/catalogue.h"

#include <vector>

namespace test {

/// One mention of something by name.
struct Reference {
    std::string file;
    Kind kind;
    std::string name;
};

/// The folder of every stage, the framework's own included.
std::vector<std::string> stageFolders();

/// Everything that the running game's configuration, stages, emitters and scripts name. A data file
/// that is not JSON counts as a reference to a sound version of itself, which is absent.
std::vector<Reference> gatherReferences();

} // namespace test
