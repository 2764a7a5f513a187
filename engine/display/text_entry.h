#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace engine {

struct TextEntryEvent {
    enum class Phase { Began, Editing, Submitted, Ended };

    Phase phase = Phase::Editing;
    std::string text{};
};

/// A box to type in, of one line or several. While it has the keyboard focus it takes what is
/// typed and pasted, even when it is hidden or off the screen.
class TextEntry : public Group {
public:
    const std::string& text() const;
    void setText(std::string text);
    void setPlaceholder(std::string text);
    void setFont(std::string font, double size);
    void setAlign(Align align);
    void setTextColour(Rgba colour);
    void setHasBackground(bool hasBackground);

    Signal<TextEntryEvent> userInput;
};

} // namespace engine
