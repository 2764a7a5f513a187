#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The name alone, for headers: the whole library is slow to compile.
using Json = nlohmann::json;

} // namespace engine
