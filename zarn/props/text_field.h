#pragma once

#include "zarn/props/prop.h"
#include "zarn/props/visuals/text_field.h"

namespace adventure {

/// A line that the player types into once it has been pressed.
class TextField : public Prop {
public:
    static constexpr std::string_view visualType = "textField";

    struct Report {
        using Phase = engine::TextEntryEvent::Phase;

        Phase phase = Phase::Editing;
        std::string text{};
        /// Only in the second of the two reports that `appendText` makes.
        std::optional<std::string> newCharacters{};
        std::optional<std::string> oldText{};
    };
    using Listener = std::function<void(const Report&)>;

    /// A text of `maxCharacters` or more loses its first character.
    void setText(std::string text);
    const std::string& getText() const { return _field.label->text(); }
    void clearText() { setText({}); }
    void appendText(const std::string& more);
    void submit();
    void setSize(double fontSize) { _field.label->setFontSize(fontSize); }
    double getSize() const { return _field.label->fontSize(); }
    void setTextColor(engine::Rgba colour);

    /// The game's keyboard actions rest while the field has the focus.
    void setFocus();
    void clearFocus();
    void addListener(Listener listener);

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;
    void onPress(engine::Point) override { setFocus(); }
    void onDestroy() override;
    void userInput(const engine::TextEntryEvent& event);
    void report(const Report& report);

    TextFieldVisual _field;
    std::optional<std::size_t> _maxCharacters;
    std::vector<Listener> _listeners;
};

} // namespace adventure
