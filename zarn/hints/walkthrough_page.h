#pragma once

#include "zarn/hints/hints_config.h"

namespace adventure {

/// For the game's authors: writes every step to "hints.html" in the documents, with the solution
/// pictures in a folder beside it. False when a file could not be written.
bool writeWalkthroughPage(const std::vector<HintStep>& hints);

} // namespace adventure
