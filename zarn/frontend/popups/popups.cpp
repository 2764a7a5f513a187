/*
 * Defines the popups that need little code of their own and gathers them, with those from other
 * files, into one list. Most are a Popup with its texts and buttons; the small classes here add
 * what happens on showing, answering or hiding. An answer arrives in onAnswer as the number of the
 * button, counted from 1. Since a visible popup normally hides the HUD every frame, each class
 * here also sees to it that the HUD comes back.
 */
#include "zarn/frontend/popups/popups.h"

#include "engine/time/timers.h"
#include "engine/window/window.h"
#include "zarn/cinematic.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/frontend/popups/game_transfer.h"
#include "zarn/frontend/popups/new_location.h"
#include "zarn/hud/hud.h"
#include "zarn/language/language.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/theatre/theatre.h"
#include "zarn/window.h"

namespace adventure::menu {
namespace {

using Pondrel::settings;

// Used wherever an answer is compared with popupYes, so the order of the two must not change.
const std::vector<std::string> noOrYes{"|No|", "|Yes|"};

/// Asks before doing something.
class Confirmation : public Popup {
public:
    Confirmation(std::string name, std::string title, std::string caption, Callback action)
        : Popup(std::move(name),
                {.title = std::move(title), .caption = std::move(caption), .buttons = noOrYes}),
          _action(std::move(action)) {}

private:
    // The HUD is restored whatever the answer. The action comes last, so it can still change the
    // menu or quit after the popup has dealt with the answer.
    void onAnswer(int index) override {
        Popup::onAnswer(index);
        restoreHud();
        if (index == popupYes) _action();
    }

    Callback _action;
};

/// A question at the start of a new game, which stands over its first stage.
class OpeningQuestion : public Popup {
public:
    OpeningQuestion(std::string name, PopupParams params, PopupCallback storeAnswer)
        : Popup(std::move(name), std::move(params)), _storeAnswer(std::move(storeAnswer)) {}

private:
    void onShow(const PopupArguments&) override {
        // The short delay lets the popup finish being shown before the menu behind it closes. The
        // timer belongs to whileShown(), so it is dropped if the popup goes first.
        platform().timers().performWithDelay(whileShown(), 1ms, [] { zarn->frontend().close(); });
    }

    void onAnswer(int index) override {
        // The answer is stored before the base class deals with it, so the setting is already in
        // place for whatever follows.
        _storeAnswer(index);
        zarn->hud().show();
        Popup::onAnswer(index);
    }

    PopupCallback _storeAnswer;
};

// One instance serves every message: the texts come with each call and are translated in onShow,
// which is why the constructor gives only the button.
class Notice : public Popup {
public:
    Notice() : Popup("notice", {.buttons = {"|OK|"}}) {}

private:
    void onShow(const PopupArguments& arguments) override {
        setTitle(zarn->language().translate(arguments.title));
        setCaption(zarn->language().translate(arguments.caption));
    }

    void onHide() override { restoreHud(); }
};

void resetGame() {
    zarn->reset();
    zarn->theatre().loadFirstStage();
    // toggle() switches either way, so without the check a reset made with the menu closed would
    // open it.
    if (zarn->frontend().isOpen()) zarn->frontend().toggle();
}

void resetSettings() {
    settings().reset();
    // The open screen still shows the old values until it is refreshed. There may be no current
    // screen, hence the test.
    if (Screen* screen = zarn->frontend().getCurrentScreen()) screen->refresh();
}

class FullScreenOffer : public Confirmation {
public:
    FullScreenOffer()
        : Confirmation(
              "enableFullscreen", "|Enable Fullscreen?|",
              "|Would you like to play fullscreen?\nThis will require reloading the game.|",
              quitToFullScreen) {}

private:
    // Static, so that it can be handed to the base constructor as a plain function. The save has
    // to come before quit(), which ends the run.
    static void quitToFullScreen() {
        zarn->window().setFullScreen();
        platform().window().setPointerVisible(true);
        settings().set("windowFullscreenForced", true);
        zarn->save();
        platform().quit();
    }

    /// Choosing an empty slot carries the offer into the opening film, which has no cursor.
    void onUpdate() override {
        if (zarn->theatre().cursorShouldBeDisabledInCurrentStage()) zarn->frontend().hidePopup();
    }
};

// Turns a button number into seconds: 1 gives 180, 2 gives 300, 3 gives 600 and 4 gives the
// unlimited marker. The array must keep the order of the buttons of "selectLoopLength" in
// makePopups. A number outside 1 to 4 makes at() throw.
void storeLoopLength(int index) {
    // A marker and not a duration. It is stored as the length too, so code that reads
    // "looperLength" has to look at "looperUnlimited" as well.
    constexpr int unlimited = -121404;
    constexpr std::array seconds{180, 300, 600, unlimited};
    const int length = seconds.at(static_cast<std::size_t>(index - 1));
    settings().set("looperUnlimited", length == unlimited);
    settings().set("looperLength", length);
}

} // namespace

// The first argument of each popup is the name by which showPopup finds it, such as "resetGame"
// from the main menu, so renaming one means changing its callers.
std::vector<std::unique_ptr<Popup>> makePopups() {
    using std::make_unique;
    std::vector<std::unique_ptr<Popup>> popups;
    // The pointers can only be moved, which rules out filling the vector from a braced list.
    const auto add = [&](std::unique_ptr<Popup> popup) { popups.push_back(std::move(popup)); };

    add(make_unique<Confirmation>(
        "exitGame", "|Exit Game?|",
        "|This will exit the game, are you sure?\nAll progress has been saved.|",
        [] { platform().quit(); }));
    add(make_unique<Confirmation>("resetGame", "|Reset Game?|",
                                  "|This will reset your game, are you sure?|", resetGame));
    add(make_unique<Confirmation>("resetSettings", "|Reset Settings?|",
                                  "|This will reset your settings back to their default values.|",
                                  resetSettings));
    add(make_unique<FullScreenOffer>());
    // This popup and the next have no action here; they only put up their texts and buttons.
    add(make_unique<Popup>("deletePhoto",
                           PopupParams{.title = "|Delete Photo?|",
                                       .caption = "|This will delete the photo, are you sure?|",
                                       .buttons = noOrYes}));
    add(make_unique<Popup>("hitPhotoLimit",
                           PopupParams{.title = "| Too Many Photos!|",
                                       .caption = "| Please delete some photos or increase the "
                                                  "limit in Settings > Advanced > Photo Album.|",
                                       .buttons = {"|Ok|"}}));
    add(make_unique<OpeningQuestion>(
        "enableTutorial",
        PopupParams{.title = "|Enable Tutorial?|",
                    .caption = "|Would you like a short tutorial?|",
                    .buttons = noOrYes},
        [](int index) { settings().set("tutorialEnabled", index == popupYes); }));
    // A new button here also needs its value at the same place in storeLoopLength.
    add(make_unique<OpeningQuestion>(
        "selectLoopLength",
        // Its four buttons stand at the usual gaps, so they keep the usual width to fit the box.
        PopupParams{.width = 340,
                    .height = 175,
                    .title = "|Select Loop Duration|",
                    .caption = "|When time runs out, everything begins again. How long would you "
                               "like each loop to last?|",
                    .captionWidthScale = 0.95,
                    .buttons = {"|3 Minutes|", "|5 Minutes|", "|10 Minutes|", "|Unlimited|"}},
        storeLoopLength));
    add(make_unique<GameExported>());
    add(make_unique<ImportGame>());
    add(make_unique<NewLocation>());
    add(make_unique<Notice>());
    return popups;
}

void showNotice(std::string title, std::string caption) {
    // The texts travel as arguments to Notice::onShow, which translates them.
    zarn->frontend().showPopup("notice", {},
                               {.title = std::move(title), .caption = std::move(caption)});
}

void restoreHud() {
    // An open menu or a running cinematic keeps the HUD hidden, so it is shown only when neither
    // is there.
    if (!zarn->frontend().isOpen() && !zarn->cinematic().isStarted()) zarn->hud().show();
}

} // namespace adventure::menu
