#pragma once

namespace adventure {

/// Binds player 1's actions as input.cfg says for this device.
void bindActions();
/// Gives the cursor the looks that cursors.cfg lists.
void createCursorStates();

} // namespace adventure
