/*
 * Gives a prop access to its text and font size through a typed handle to its display object.
 */
#pragma once

#include "engine/display/text.h"
#include "zarn/props/prop.h"

namespace adventure {

/// A text.
class Label : public Prop {
public:
    // makeProp compares this with the definition's visual type.
    static constexpr std::string_view visualType = "label";

    /// Shows exactly this text: the caller translates it.
    void setText(std::string text) { _text->setText(std::move(text)); }
    const std::string& getText() const { return _text->text(); }
    void clearText() { setText({}); }
    void appendText(const std::string& text) { setText(getText() + text); }
    void setSize(double fontSize) { _text->setFontSize(fontSize); }
    double getSize() const { return _text->fontSize(); }

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;

    // Assigned again whenever createVisual runs, so that it names the current text object.
    engine::Handle<engine::Text> _text;
};

} // namespace adventure
