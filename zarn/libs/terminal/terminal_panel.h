#pragma once

#include "engine/display/text_entry.h"
#include "zarn/libs/terminal/terminal.h"

namespace Pondrel {

/// What the console looks like: a dark panel at the top of the screen with the history and the
/// line being typed. It exists only while the console is open or sliding.
class TerminalPanel {
public:
    using Submit = std::function<void(const std::string&)>;

    /// `onSubmit` may destroy the panel, and so may the `done` of a slide.
    TerminalPanel(const Terminal::Params& params, Submit onSubmit);

    void slideIn(engine::Callback done);
    void slideOut(engine::Callback done);
    bool isSliding() const;
    void takeFocus();
    void dropFocus();
    void toFront() { _visual->toFront(); }
    void showHistory(const std::deque<std::string>& lines);

private:
    void onUserInput(const engine::TextEntryEvent& event);
    engine::Handle<engine::Text> newLine(double width, double textSize);

    Submit _onSubmit;
    /// What the toggle key types, if anything.
    std::optional<char> _toggleCharacter;
    double _height;
    engine::Owned<engine::Group> _visual;
    engine::Handle<engine::TextEntry> _entry;
    engine::Handle<engine::Text> _echo;
    engine::Handle<engine::Text> _history;
    engine::Owner _owner;
};

} // namespace Pondrel
