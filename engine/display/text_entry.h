#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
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
    enum class Lines { One, Many };

    TextEntry() = default;
    TextEntry(Scene& scene, Size size, Lines lines);

    const std::string& text() const;
    void setText(std::string text);
    void setFont(std::string font, double size);
    void setAlign(Align align);
    void setTextColour(Rgba colour);
    void setHasBackground(bool hasBackground);

    Signal<TextEntryEvent> userInput;

    void setSize(Size size) override;

protected:
    Bounds localBounds() const override { return Bounds::around({}, _size); }
    std::optional<Bounds> extent(const Transform& map) const override;
    bool isAnchored() const override { return true; }
    bool contains(Point local) const override { return localBounds().contains(local); }
    void paint(const Canvas& canvas) const override;
    void advance() override;
    void onRemoved() override;

private:
    friend class Display;
    friend class Scene;

    void setFocused(bool isFocused);
    /// False for a key that means nothing to it.
    bool press(const std::string& keyName);
    void type(std::string_view text);
    void replace(std::size_t first, std::size_t count, std::u32string_view characters);
    void moveCaret(std::size_t character);
    void moveCaretTo(Point inLabel);
    void announce(TextEntryEvent::Phase phase);
    void refresh();

    Size _size;
    Lines _lines = Lines::One;
    Align _align = Align::Left;
    Rgba _colour = black;
    std::string _text;
    /// Counted in characters, not bytes.
    std::size_t _caret = 0;
    bool _isFocused = false;
    int _ticksSinceEdit = 0;
    Handle<Shape> _background;
    Handle<Text> _label;
    Handle<Shape> _caretMark;
};

} // namespace engine
