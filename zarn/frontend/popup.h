#pragma once

#include "engine/display/shape.h"
#include "engine/display/text.h"
#include "zarn/frontend/screen.h"
#include "zarn/palette.h"

namespace adventure::menu {

class Button;

struct PopupParams {
    struct Picture {
        std::string path{};
        Size size{};
    };

    /// The box grows taller when its texts need it to.
    double width = 300;
    double height = 110;
    double cornerRadius = palette::cornerRadius;
    Rgba backColour = palette::ink.withAlpha(0.96);
    Rgba strokeColour = palette::rim;
    double strokeWidth = palette::rimWidth;
    /// Darkens everything behind the box.
    bool hasShade = true;

    std::string title{};
    /// Used when there is no `title`; its top edge is on the box's.
    std::optional<Picture> titleImage{};
    double titleOffset = 0;
    std::string caption{};
    std::optional<double> captionFontSize{};
    double captionWidthScale = 0.9;
    Rgba captionColour = palette::cream;
    /// Kept free between the caption and the buttons.
    double spaceBelowCaption = 0;
    std::vector<std::string> buttons{};
    double buttonWidth = 72;
};

/// A box in the middle of the screen with a title, a caption and a row of buttons. The origin of
/// its group is the middle of the box. A popup with parts of its own adds them after
/// `Popup::build`.
class Popup : public Screen {
public:
    Popup(std::string name, PopupParams params);

    bool isPopup() const override { return true; }
    void setCallback(PopupCallback callback) { _callback = std::move(callback); }
    const PopupCallback& getCallback() const { return _callback; }
    /// These two show the text as it is, untranslated.
    void setTitle(std::string text);
    void setCaption(std::string text);

protected:
    void build() override;
    /// A button was released. By default the popup goes, and then its callback is told.
    virtual void onAnswer(int index);
    /// Where the middle of the space below the caption is.
    double spaceY() const;

    Handle<engine::Shape> _back;
    Handle<engine::DisplayObject> _title;
    Handle<engine::Text> _caption;

private:
    void makeTitle();
    void layOut();

    PopupParams _params;
    std::vector<Button*> _buttons;
    PopupCallback _callback;
};

} // namespace adventure::menu
