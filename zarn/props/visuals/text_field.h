#pragma once

#include "engine/display/shape.h"
#include "engine/display/text_entry.h"

namespace adventure {

/// The pieces of a text field: `input` takes the keystrokes out of sight and `label` shows them.
struct TextFieldVisual {
    engine::Handle<engine::Group> group{};
    engine::Handle<engine::Shape> box{};
    engine::Handle<engine::Text> label{};
    engine::Owned<engine::TextEntry> input{};
};

} // namespace adventure
