#pragma once

#include "engine/base/geometry.h"

#include <string>

namespace engine {

/// A picture file as it was when it was read. Its pixels can be dropped and decoded again at any
/// time, whatever has become of the file since.
struct Picture {
    std::string name{};
    std::string file{};
    Size size{};
};

} // namespace engine
