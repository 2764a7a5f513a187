#pragma once

#include "engine/display/shape.h"
#include "engine/display/text_entry.h"
#include "zarn/frontend/element.h"

namespace adventure::menu {

/// One line to type in. While it is selected the game's keyboard shortcuts are off.
class TextField : public Element {
public:
    struct Params {
        Point position{};
        Size size{};
        std::optional<std::size_t> maxCharacters{};
        engine::Align align = engine::Align::Centre;
        /// The player pressed Enter.
        Callback onSubmit{};
    };

    TextField(Screen& screen, Params params);

    const std::string& text() const { return _entry->text(); }
    void clear() { _entry->setText({}); }
    void select();
    void deselect();
    bool isSelected() const { return _isSelected; }

    bool input(const PointerInput& input) override;

private:
    void onEntry(const engine::TextEntryEvent& event);
    void setSelected(bool isSelected);

    Params _params;
    Handle<engine::Shape> _box;
    Handle<engine::TextEntry> _entry;
    bool _isSelected = false;
    bool _wasKeyboardDisabled = false;
};

} // namespace adventure::menu
