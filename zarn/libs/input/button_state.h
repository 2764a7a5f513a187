#pragma once

namespace Pondrel {

/// Where a button or an action is in its press. The two "just" states last one frame.
enum class ButtonState { Released, Pressed, JustReleased, JustPressed };

} // namespace Pondrel
