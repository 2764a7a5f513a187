/*
 * Ties the hint list and its screen to the rest of the game. refresh() works out the list first
 * and builds a new screen from it; closing only hides that screen. open() and close() also switch
 * the points of interest and tell listeners, whereas photos use hide() and show(), which leave all
 * that alone. Questions about completed steps go to the list last made.
 */
#include "zarn/hints/hints.h"

#include "engine/display/display.h"
#include "zarn/chapters/chapters.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hint_screen.h"
#include "zarn/hints/hint_style.h"
#include "zarn/hints/walkthrough_page.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/locations/locations.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

using Kind = ZarnEvent::Kind;

void closeOtherPanels() {
    zarn->inventory().deselectCurrentlySelectedItem();
    zarn->inventory().close();
    zarn->locations().close();
    zarn->photoAlbum().close();
    zarn->flyers().removeAllFlyers();
}

} // namespace

Hints::Hints()
    : _config(std::make_unique<HintsConfig>(HintsConfig::read())),
      _list(std::make_unique<HintList>()), _visual(display().newGroup()) {
    hide();
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

// Stands here because the header only declares HintList, HintScreen and HintsConfig, and
// unique_ptr needs the whole type to delete it.
Hints::~Hints() = default;

void Hints::postInit() {
    if (Pondrel::device().isSimulator() && !writeWalkthroughPage(_config->hints)) {
        Pondrel::terminal().print("The walkthrough page could not be written whole.");
    }
    // Listeners hear HintsClosed here without an opening before it.
    close();
}

void Hints::update(double dt) {
    if (isOpen() && _screen && _screen->isOutOfPlace()) refresh();
    if (isOpen() && _screen) _screen->update(dt);
    _visual->toFront();
}

void Hints::reset() {
    close();
    *_list = {};
}

void Hints::open() {
    const bool isOnChapterCard =
        zarn->theatre().getCurrentStage() && zarn->flags().isSet(Chapters::showingChapterScreen);
    if (zarn->frontend().isOpen() || isOnChapterCard) return;

    zarn->save();
    closeOtherPanels();
    zarn->input().setCurrentPOISection(std::string(hintStyle::section));
    zarn->hud().registerPointsOfInterest(hintStyle::section);
    refresh();
    show();
    // Sent last, so listeners already find the screen open.
    zarn->dispatch({Kind::HintsOpened});
}

void Hints::refresh() {
    const std::size_t countBefore = _list->steps().size();
    *_list = HintList(_config->hints);
    // An equal number of steps is taken for the same list, and its scroll is kept. It is read
    // before the old screen goes, and scrollTo() clamps it, as the new rows all start closed.
    const double scroll = _screen && _list->steps().size() == countBefore ? _screen->scroll() : 0;
    _screen = std::make_unique<HintScreen>(_visual, *_list, *_config);
    _screen->scrollTo(scroll);
}

void Hints::close() {
    if (const Stage* stage = zarn->theatre().getCurrentStage()) {
        zarn->input().setCurrentPOISection(stage->getPOISection());
    }
    // Must come before hide(), after which isOpen() is false.
    if (isOpen() && _screen) _screen->letGo();
    hide();
    // If closed between the two photo events, the screen must not come back with PostPhoto.
    _wasOpenBeforePhoto = false;
    zarn->dispatch({Kind::HintsClosed});
}

bool Hints::input(const PointerInput& input) {
    if (!isOpen() || !_screen) return false;
    _screen->input(input);
    return true;
}

bool Hints::isListHeld() const {
    return isOpen() && _screen && _screen->isListHeld();
}

void Hints::button(const Pondrel::ButtonEvent& event) {
    if (event.button != "toggleHints" || event.state != ButtonState::JustPressed) return;
    if (zarn->input().isKeyboardDisabled() || zarn->frontend().getCurrentPopupName()) return;
    if (isOpen()) {
        close();
    } else if (getHintCount() > 0) {
        open();
    }
}

void Hints::onZarn(const ZarnEvent& event) {
    if (event.kind == Kind::PrePhoto) {
        // A second PrePhoto finds the screen hidden, and must not wipe out what the first noted.
        _wasOpenBeforePhoto |= isOpen();
        hide();
    } else if (event.kind == Kind::PostPhoto && std::exchange(_wasOpenBeforePhoto, false)) {
        show();
    }
}

bool Hints::isStepComplete(int position) const {
    // A step neither listed nor noted as done counts as open, so before the first opening the
    // answer is false for all.
    return _list->isStepComplete(position);
}

int Hints::getHintCount() const {
    return static_cast<int>(std::ranges::count_if(
        _config->hints, [](const HintStep& step) { return step.complete.has_value(); }));
}

int Hints::getCompletedHintCount(int slot) const {
    return static_cast<int>(std::ranges::count_if(_list->steps(), [slot](const ListedStep& listed) {
        return listed.step->complete && listed.step->complete->holds(slot);
    }));
}

int Hints::getCompletePercentage(int slot) const {
    // Whole-number division rounds down: 2 of 3 gives 200 / 3, so 66.
    return getHintCount() > 0 ? 100 * getCompletedHintCount(slot) / getHintCount() : 0;
}

} // namespace adventure
