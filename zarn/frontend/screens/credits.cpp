/*
 * Builds one scrolling list from the data that CreditsList reads, with a heading for each section
 * and a row for each name, then moves it on a little at each update.
 */
#include "zarn/frontend/screens/credits.h"

#include "zarn/frontend/credits_list.h"
#include "zarn/frontend/elements/scroll_view.h"

namespace adventure::menu {
namespace {

/// The list begins this far down, so that its first lines can be read before they have gone.
constexpr double leadIn = 40;
constexpr double entryGap = 4;

} // namespace

void Credits::buildContent() {
    const CreditsList credits = CreditsList::read();
    _scrollSpeed = credits.scrollSpeed;
    _entries = &addList();
    _entries->addRow(leadIn);

    const Type type = typeOf("credit").accessible(0.75);
    for (const auto& [title, names] : credits.sections) {
        _entries->addHeading(title, {typeOf("screenTitle").font, type.size * 1.1});
        for (const std::string& name : names) {
            const auto entry =
                newText({}, {.text = name, .type = type, .width = _entries->rowWidth()});
            // The row's height follows the text, so a name that wraps gets the space it needs.
            _entries->addRow(entry->height() + entryGap)->insert(entry);
        }
    }
}

void Credits::onShow(const PopupArguments&) {
    // The page is built only once and would otherwise reopen where it was left.
    _entries->scrollTo(0);
}

void Credits::onUpdate() {
    Page::onUpdate();
    // A manual scroll pauses the creep, which then goes on from the new offset.
    if (!_entries->isManuallyScrolling()) _entries->scrollTo(_entries->getOffset() + _scrollSpeed);
}

} // namespace adventure::menu
