#pragma once

#include "engine/display/shape.h"
#include "engine/display/text_entry.h"

namespace Pondrel {

/// What Feedback shows: a box to type in, a thumbnail of the screen and a row of rating buttons.
class FeedbackPanel {
public:
    /// Gets the number of the button pressed, from 1 at the left.
    using OnRated = std::function<void(int buttonIndex)>;

    /// It starts hidden.
    FeedbackPanel(int buttonCount, const OnRated& onRated);

    void show(engine::Paint thumbnail);
    void hide();
    bool isShown() const { return _group->isVisible; }
    void toFront() { _group->toFront(); }
    const engine::Handle<engine::TextEntry>& entry() const { return _entry; }

private:
    /// Gives the top of the row.
    double addButtons(const engine::Bounds& panel, int count, const OnRated& onRated);

    engine::Owned<engine::Group> _group;
    engine::Handle<engine::TextEntry> _entry;
    engine::Handle<engine::Shape> _thumbnail;
};

} // namespace Pondrel
