#include "zarn/libs/feedback/feedback_panel.h"

#include "engine/display/display.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/press.h"

namespace Pondrel {
namespace {

using engine::Bounds;
using engine::Point;
using engine::Size;

constexpr double margin = 6;
constexpr double titleSize = 18;
constexpr double textSize = 12;

Size partOf(Size whole, double across, double down) {
    return {whole.width * across, whole.height * down};
}

void paint(const engine::Handle<engine::Shape>& shape, engine::Rgba fill, double outlineAlpha = 1) {
    shape->setFillColour(fill);
    shape->strokeColour = engine::white.withAlpha(outlineAlpha);
    shape->strokeWidth = 1;
}

} // namespace

FeedbackPanel::FeedbackPanel(int buttonCount, const OnRated& onRated)
    : _group(display().newGroup()) {
    const Size content = display().screen().contentSize();
    const Size size = partOf(content, 0.35, 0.9);
    const Bounds panel = Bounds::around({size.width * 0.6, content.height / 2}, size);
    const auto background = display().newRect(_group, panel.centre(), size);
    paint(background, engine::black.withAlpha(0.95), 0.5);
    Utilities::whenPressed(background, {});

    const auto title = display().newText(_group, {.text = "Feedback", .fontSize = titleSize});
    title->setPosition({panel.centre().x, panel.yMin + margin + title->height() / 2});

    const Size frameSize = partOf(size, 0.9, 0.4);
    const Point frameCentre{title->x, title->contentBounds().yMax + margin + frameSize.height / 2};
    paint(display().newRect(_group, frameCentre, frameSize), engine::white.withAlpha(0.25));
    _entry = display().newTextBox(_group, frameCentre, frameSize);
    _entry->setFont({}, textSize);
    _entry->setHasBackground(false);
    _entry->setTextColour(engine::white);

    const Point corner{frameCentre.x + frameSize.width / 2,
                       addButtons(panel, buttonCount, onRated) - margin};
    _thumbnail = display().newRect(_group, corner, partOf(content, 0.1, 0.1));
    _thumbnail->setAnchor(1, 1);

    _group->isVisible = false;
}

double FeedbackPanel::addButtons(const Bounds& panel, int count, const OnRated& onRated) {
    const double diameter = panel.width() / std::max(count, 1) * 0.9;
    const double top = panel.yMax - margin - diameter;
    for (int index = 1; index <= count; ++index) {
        const double placesFromMiddle = index - (count + 1) / 2.0;
        const Point centre{panel.centre().x + placesFromMiddle * diameter * 1.1,
                           top + diameter / 2};
        const auto button = display().newCircle(_group, centre, diameter / 2);
        paint(button, engine::white.withAlpha(0.25));
        display().newText(
            _group, {.text = std::to_string(index), .position = centre, .fontSize = diameter / 2});
        Utilities::whenPressed(button, [onRated, index] { onRated(index); });
    }
    return top;
}

void FeedbackPanel::show(engine::Paint thumbnail) {
    _thumbnail->setFill(std::move(thumbnail));
    _group->isVisible = true;
    toFront();
    display().setKeyboardFocus(_entry);
}

void FeedbackPanel::hide() {
    _group->isVisible = false;
    _thumbnail->setFill({});
    if (display().keyboardFocus() == _entry) display().setKeyboardFocus({});
}

} // namespace Pondrel
