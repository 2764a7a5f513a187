#pragma once

#include <optional>
#include <string>

namespace engine {

/// The name of a key by the code of what it types, or failing that of where it lies, so that the
/// letter keys have names in any script.
std::optional<std::string> nameOfKey(int keyCode, int scanCode);
std::optional<std::string> nameOfControllerButton(int button);
/// The button that a trigger's axis also acts as.
std::optional<std::string> nameOfTrigger(int axis);

} // namespace engine
