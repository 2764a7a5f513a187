/*
 * Lays out the frame that the menu's pages share: shade, the page's own content, title, Back
 * button and version label, added in that order. The static helpers measure from the safe area
 * alone, so content can be placed before the title exists. The Back button goes through the
 * virtual onBack(), while the cancel action shows the main menu without it.
 */
#include "zarn/frontend/screens/page.h"

#include "engine/display/display.h"
#include "engine/time/timers.h"
#include "zarn/core/core.h"
#include "zarn/frontend/elements/scroll_view.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/input/input.h"

namespace adventure::menu {
namespace {

constexpr Duration cancelDelay = 100ms;
constexpr double topMargin = 14;
constexpr double bottomMargin = 26;
/// Beside a list: the room for the title and the buttons.
constexpr double sideColumnWidth = 130;
constexpr double widestList = 340;

void showMainMenu() {
    zarn->frontend().showScreen("mainMenu");
}

} // namespace

double Page::left() {
    return display().screen().safeArea().xMin + leftMargin;
}

double Page::belowTitle() {
    return display().screen().safeArea().yMin + topMargin + typeOf("screenTitle").size;
}

double Page::bottomLine() {
    return display().screen().safeArea().yMax - bottomMargin;
}

void Page::build() {
    const engine::Screen& screen = display().screen();
    display()
        .newRect(getVisual(), screen.centre(), screen.contentSize())
        ->setFillColour(palette::shade);
    buildContent();

    const Type title = typeOf("screenTitle");
    // The position uses the unscaled size, so the title stays on its line when accessible()
    // shrinks the type.
    newElement<Label>({.text = _title,
                       .type = title.accessible(),
                       .position = {left(), belowTitle() - title.size / 2},
                       .colour = config().primaryColour});
    addButton("mainMenu", "|Back|", typeOf("button"), {left(), bottomLine()}, [this] { onBack(); });
    // The list's left edge is known only if buildContent() has called addList(), so this comes
    // after it.
    addVersionLabel(_list ? _list->bounds().xMin : screen.safeArea().xMax);
}

Button& Page::addButton(std::string id, std::string text, const Type& type, Point start,
                        Callback action) {
    Button& button = newElement<Button>({.id = std::move(id),
                                         .text = std::move(text),
                                         .type = type.accessible(),
                                         .listener = onRelease(std::move(action))});
    button.alignLeft(start);
    return button;
}

ScrollView& Page::addList() {
    const double start = left() + sideColumnWidth;
    const double room = display().screen().safeArea().xMax - start;
    const double width = std::min(room, widestList);
    // Centres the list in its room: from a start of 150 with a room of 400, the width is 340 and
    // the left edge 180. A room under 340 is filled.
    _list = &newElement<ScrollView>({.left = start + (room - width) / 2, .width = width});
    return *_list;
}

void Page::onBack() {
    showMainMenu();
}

void Page::onUpdate() {
    // With a popup open, the cancel action does not also leave the page.
    if (zarn->frontend().getCurrentPopup() || !Pondrel::input().wasButtonJustReleased("cancel"))
        return;
    platform().timers().performWithDelay(whileShown(), cancelDelay, showMainMenu);
}

void Page::onHide() {
    if (_list) _list->stop();
}

} // namespace adventure::menu
