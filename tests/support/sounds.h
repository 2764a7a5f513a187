#pragma once

#include "engine/base/duration.h"

#include <string>

namespace test {

/// The bytes of a mono WAV file of a sine wave at half of full scale. Sounds are recognised by
/// their contents, so it can be written under any extension.
std::string toneFile(engine::Duration length, double hertz = 440);

} // namespace test
