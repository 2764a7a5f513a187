#pragma once

#include "zarn/ui/button.h"
#include "zarn/ui/scrollbar.h"

/// The small widgets of the panels over the stage. Each leaves the display when it is destroyed.
namespace adventure::ui {

inline std::unique_ptr<Button> newButton(ButtonParams params) {
    return std::make_unique<Button>(std::move(params));
}

inline std::unique_ptr<ScrollBar> newScrollBar(ScrollBarParams params) {
    return std::make_unique<ScrollBar>(std::move(params));
}

} // namespace adventure::ui
