/*
 * Lays the save slots out as a grid between the title and the bottom line, with the two transfer
 * buttons below. The widgets are made once, so onShow refreshes the slots at each opening to pick
 * up games saved since.
 */
#include "zarn/frontend/screens/load_game.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/frontend/popups/game_transfer.h"
#include "zarn/frontend/screens/slot_button.h"
#include "zarn/libs/device/device.h"

namespace adventure::menu {
namespace {

constexpr int columns = 3;
// Whole rows only, so slotCount should be a multiple of columns.
constexpr int rows = Core::slotCount / columns;
/// A slot's size as a part of the screen's, so that its thumbnail keeps its shape.
constexpr double slotShare = 0.2;
constexpr double slotGap = 10;
constexpr double hintDepth = 8;
constexpr double transferButtonWidth = 84;

void playSlot(int slot) {
    zarn->load(slot, /*openMenu=*/true);
    zarn->frontend().toggle();
}

} // namespace

void LoadGame::buildContent() {
    newElement<Label>({.text = "|Select an empty slot to start a new game.|",
                       .type = typeOf("screenText").scaled(0.9).accessible(),
                       .position = {left(), belowTitle() + hintDepth},
                       .colour = palette::mist});
    addSlots();
    if (!Pondrel::device().isConsole()) addTransferButtons();
}

void LoadGame::addSlots() {
    const engine::Screen& screen = display().screen();
    const Size size{screen.contentWidth() * slotShare, screen.contentHeight() * slotShare};
    const Point centre{screen.centre().x, (belowTitle() + bottomLine()) / 2};
    for (int slot = 1; slot <= Core::slotCount; ++slot) {
        // Columns and rows count from the middle, using whole-number division. With nine slots,
        // slot 1 gets -1 and -1, slot 5 gets 0 and 0, and slot 9 gets 1 and 1. An even number of
        // rows would sit off centre.
        const int column = (slot - 1) % columns - columns / 2;
        const int row = (slot - 1) / columns - rows / 2;
        // The screen owns the buttons; _slots only points to them, so none may be removed while
        // the page exists.
        _slots.push_back(
            &newElement<SlotButton>({.slot = slot,
                                     .position = centre + Point{column * (size.width + slotGap),
                                                                row * (size.height + slotGap)},
                                     .size = size,
                                     .listener = onRelease([slot] { playSlot(slot); })}));
    }
}

void LoadGame::addTransferButtons() {
    const auto add = [this](const char* id, const char* text, int side, Callback action) {
        // The side is -1 or 1, so the centres lie 47 to the left and right of the middle, which
        // leaves a gap of 10 between the buttons.
        const double x = display().screen().centre().x + side * (transferButtonWidth + slotGap) / 2;
        newElement<Button>(
            {.id = id,
             .text = text,
             .type = Type{typeOf("social").font, typeOf("button").size * 0.75}.accessible(),
             .position = {x, bottomLine()},
             .width = transferButtonWidth,
             .isBoxed = true,
             .listener = onRelease(std::move(action))});
    };
    // _upload is separate from whileShown(), so hiding the page doesn't cancel what belongs to it.
    add("upload", "|Export Game|", -1, [this] { exportGame(_upload); });
    add("download", "|Import Game|", 1, offerImport);
}

void LoadGame::onShow(const PopupArguments&) {
    for (SlotButton* slot : _slots) slot->refresh();
}

} // namespace adventure::menu
