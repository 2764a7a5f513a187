/*
 * Runs a chapter's title card from loading to the next stage. onStageLoad() clears the screen,
 * fills and places the labels, schedules the fade-in, locks the player out and saves. From there
 * each step starts the next: the end of the author's fade-in starts fadeOut(), and the end of the
 * author's fade-out starts leadOn(), which changes the stage. The lock is undone by
 * letThePlayerBackIn(), reached from leadOn() or onDestroy(), whichever comes first.
 */
#include "zarn/chapters/chapter_card.h"

#include "zarn/camera/camera.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/transition/transition.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/notifications/notifications.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/props/label.h"

namespace adventure {
namespace {

constexpr Duration defaultFadeOutDelay = 4000ms;
constexpr Duration cursorHidingDelay = 500ms;
/// A quote with no author takes less time to read.
constexpr double anonymousDelayFactor = 0.75;
constexpr double dyslexicSizeFactor = 0.7;
constexpr std::array fadeNames{"fadeIn1", "fadeIn2", "fadeIn3", "fadeOut1", "fadeOut2", "fadeOut3"};

} // namespace

void ChapterCard::onStageLoad() {
    clearTheScreen();
    const int number = zarn->chapters().getCurrent();
    const Chapter chapter = zarn->chapters().getQuote(number).value_or(Chapter{});
    _fadeOutDelay = data("fadeOutDelay") ? timing("fadeOutDelay") : defaultFadeOutDelay;
    // The factor applies to a configured delay as well; the default 4000 ms becomes 3000 ms.
    if (chapter.author.empty()) _fadeOutDelay *= anonymousDelayFactor;

    layOut(number, chapter);
    after(timing("initialDelay"), [this] { fadeIn(); });
    lockThePlayerOut(number);
    zarn->save();
}

Duration ChapterCard::timing(std::string_view key) const {
    return Duration(data(key).number());
}

void ChapterCard::clearTheScreen() {
    zarn->inventory().close(true);
    zarn->photoAlbum().close();
    zarn->locations().close();
    zarn->messages().stop();
    zarn->messages().hide();
    zarn->inventory().deselectCurrentlySelectedItem();
    zarn->flyers().removeAllFlyers();
}

void ChapterCard::layOut(int number, const Chapter& chapter) {
    // With 5 chapters, 0 is the prologue, 6 the epilogue, and 3 gives the word for chapter
    // followed by 3.
    const auto untitled = [number] {
        if (number == 0) return translate("|Prologue|");
        if (number > zarn->chapters().getCount()) return translate("|Epilogue|");
        return translate("|Chapter|") + " " + std::to_string(number);
    };
    auto& title = prop<Label>("title");
    auto& quote = prop<Label>("quote");
    auto& author = prop<Label>("author");
    if (Pondrel::settings().isOn("accessibilityOpenDyslexicFontEnabled")) {
        // The size and the texts have to be set before the heights are read below, because the
        // author's place depends on the height of the quote.
        quote.setSize(quote.getSize() * dyslexicSizeFactor);
    }
    title.setText(chapter.title ? translate(*chapter.title) : untitled());
    quote.setText(translate(chapter.quote));
    author.setText(translate(chapter.author));

    if (chapter.author.empty()) quote.getVisual()->y += title.getVisual()->contentHeight() / 2;
    author.getVisual()->y =
        quote.getY() + quote.getVisual()->contentHeight() + author.getVisual()->contentHeight() / 2;
    for (Label* text : {&title, &quote, &author}) text->setAlpha(0);
}

void ChapterCard::lockThePlayerOut(int number) {
    _isPlayerLockedOut = true;
    set(Chapters::isChangingChapter);
    set(Chapters::showingChapterScreen);
    if (number != 0) {
        after(cursorHidingDelay, [] {
            Pondrel::cursor().disable();
            Pondrel::cursor().hide();
        });
    }
    zarn->camera().disable();
    zarn->inventory().close();
    zarn->inventory().destroyIconNameLabel();
}

void ChapterCard::fadeIn() {
    const Duration time = timing("fadeInTime");
    tween(prop("title"), {.time = time, .alpha = 1}, "fadeIn1");
    tween(prop("quote"), {.time = time, .delay = timing("quoteFadeInDelay"), .alpha = 1},
          "fadeIn2");
    // The author's label is faded even when it is blank, because its completion is what starts the
    // fade-out.
    tween(prop("author"),
          {.time = time,
           .delay = timing("authorFadeInDelay"),
           .alpha = 1,
           .onComplete = [this] { fadeOut(); }},
          "fadeIn3");
}

void ChapterCard::fadeOut() {
    Tween fade{.time = timing("fadeOutTime"), .delay = _fadeOutDelay, .alpha = 0};
    tween(prop("title"), fade, "fadeOut1");
    tween(prop("quote"), fade, "fadeOut2");
    // Added only after the title and the quote have been given their tweens, so that leadOn() runs
    // once.
    fade.onComplete = [this] { leadOn(); };
    tween(prop("author"), fade, "fadeOut3");
}

void ChapterCard::leadOn() {
    const auto nextStage = zarn->chapters().getNextStage();
    if (!nextStage) return;
    // Before the change, as the next stage may itself begin a chapter.
    letThePlayerBackIn();
    zarn->notifications().setUpCameraTutorial();
    zarn->notifications().show();
    if (!Pondrel::settings().isOn("cursorDisabled")) {
        Pondrel::cursor().enable();
        Pondrel::cursor().show();
    }
    changeStage(*nextStage);
}

void ChapterCard::onUpdate(double) {
    // letThePlayerBackIn() has this mark cleared, and from then on the HUD it has shown is not
    // hidden again here.
    if (!isSet(Chapters::showingChapterScreen)) return;
    zarn->hud().hide();
    zarn->notifications().hide();
    zarn->inventory().clearPrimaryProp();
    // These names must match the ones given to tween() in fadeIn() and fadeOut(); a fade missing
    // from the list would run on while the frontend is open.
    for (const std::string_view name : fadeNames) {
        if (zarn->frontend().isOpen()) {
            Pondrel::transition().pause(name);
        } else {
            Pondrel::transition().resume(name);
        }
    }
}

void ChapterCard::onDestroy() {
    // The card can be cut short by the menu, a reset or another change of stage.
    letThePlayerBackIn();
}

void ChapterCard::letThePlayerBackIn() {
    // The exchange makes this work once for each lock. When leadOn() has already undone it, the
    // later onDestroy() cannot clear marks set by a chapter card that follows.
    if (!std::exchange(_isPlayerLockedOut, false)) return;
    zarn->chapters().clearCardMarks();
    zarn->camera().enable();
    zarn->hud().show();
}

} // namespace adventure
