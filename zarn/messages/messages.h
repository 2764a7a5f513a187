#pragma once

#include "engine/display/display_object.h"
#include "zarn/messages/message.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The captions.
class Messages {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    bool input(const PointerInput&) { return false; }
    /// Whether a click here would be taken before it reached the stage.
    bool covers(Point) const { return false; }

    using Message = adventure::Message;
    void show(std::string_view text) { _text = text; }
    void show(const std::vector<Message>& messages) {
        _text = messages.empty() ? "" : messages[0].text;
    }
    bool currentlyHasMessage() const { return !_text.empty(); }
    void stop() {}
    void hide() { _text.clear(); }
    void toFront() {}
    /// The caption on screen; empty when there is none.
    std::string currentText() const { return _text; }

private:
    std::string _text;
};

} // namespace adventure
