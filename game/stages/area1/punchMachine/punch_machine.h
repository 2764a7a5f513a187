#pragma once

#include "game/stages/area1/computerTable/screen_text.h"
#include "game/stages/area1/punchMachine/flags.h"
#include "game/stages/area1/punchMachine/punched_card.h"

namespace game::area1 {

/// The card punch. It wipes the card ("recycle"), lets the player punch watches on its timetable,
/// and punches them into the card ("generate"). It checks nothing: the card window does.
///
/// A card put in asks whether it is to be wiped, unless it was taken out while its holes were being
/// punched: then it comes straight back up on the timetable. The timetable always shows the holes
/// that the card has, and a flip is made in the card at once, so a card that is taken out and put
/// back keeps what was punched. "RECYCLE" wipes it; "PUNCH / EJECT" seals the holes in and hands it
/// back, or hands back a card that is not to be wiped.
class PunchMachine : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1"});
        if (isSettingOn("accessibilityOpenDyslexicFontEnabled")) {
            auto& text = prop<Label>("text");
            text.setSize(text.getSize() * 0.7);
        }
        redraw();
        onClick("card", [this] { takeCard(); });
        onPress("button", [](Prop& button) { button.setLit(false); });
        onClick("button", [this](Prop& button) {
            button.setLit(true);
            pressButton(button.index());
            play("generic-buttonOut");
        });
        onClick("dot", [this](Prop& dot) { flip(dot.index()); });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "punchCard") return false;
        set(cardGenerated, false);
        set(cardInserted);
        drop("punchCard");
        redraw();
        play("area1-punchCardInsert");
        return true;
    }

private:
    /// How far the card sinks into the machine while it works, in content units.
    static constexpr double cardTravel = 50;

    void redraw() {
        for (std::string_view id : {"option1", "option2", "line1", "line2", "timetable", "text"})
            prop(id).hide();
        props("dot").hide();
        const bool isInserted = isSet(cardInserted);
        showCard(isInserted);
        if (!isInserted) {
            showText("|INSERT PUNCH CARD|");
            startFlashing();
        } else if (isSet(cardRecycled)) {
            prop("timetable").show();
            const CardSlots slots = get(cardSlots);
            for (Prop& dot : props("dot")) {
                dot.show();
                dot.setLit(isPunched(slots, dot.index()));
            }
        } else if (isSet(cardGenerated)) {
            showText("|PLEASE TAKE CARD|");
        } else {
            showText("|RECYCLE PUNCH CARD?|");
            for (std::string_view id : {"option1", "option2", "line1", "line2"}) prop(id).show();
            stopFlashing();
        }
    }

    /// The card standing in the slot, with a hole wherever it has been punched.
    void showCard(bool isInserted) {
        prop("card").setVisible(isInserted);
        prop("card").setName(std::string(cardName()));
        const CardSlots slots = get(cardSlots);
        for (Prop& hole : props("hole"))
            hole.setVisible(isInserted && isPunched(slots, hole.index()));
    }

    /// Moves the card, and its holes with it.
    void moveCard(Tween move) {
        Tween follow = move;
        follow.onComplete = {};
        for (Prop& hole : props("hole")) tween(hole, follow);
        tween(prop("card"), std::move(move));
    }

    void showText(std::string_view caption) {
        prop<Label>("text").setText(translate(caption));
        prop("text").show();
    }

    void startFlashing() {
        _isFlashing = true;
        fade(true);
    }

    void fade(bool out) {
        cancelTween("flashing");
        if (!_isFlashing) return;
        tween(prop("text"),
              {.time = 500ms,
               .delay = out ? 500ms : 250ms,
               .alpha = out ? faded : 1.0,
               .onComplete = [this, out] { fade(!out); }},
              "flashing");
    }

    void stopFlashing() {
        cancelTween("flashing");
        _isFlashing = false;
        prop("text").setAlpha(1);
    }

    void takeCard() {
        if (_isBusy) return;
        set(cardInserted, false);
        pickUpCard();
        redraw();
    }

    void pressButton(int button) {
        if (!isSet(cardInserted)) return;
        if (button == 1) return recycle();
        if (isSet(cardRecycled)) return generate();
        if (!_isBusy) takeCard();
    }

    void flip(int slot) {
        if (_isBusy || slot < 1 || slot > int(CardSlots{}.size())) return;
        change(cardSlots, [slot](CardSlots& slots) { slots[slot - 1] = !slots[slot - 1]; });
        redraw();
        play("generic-beep");
    }

    /// The card goes down and the machine churns, with a message on its screen. `atBottom` runs
    /// when it has finished churning, and `atTop` when the card is back up.
    void work(std::string_view message, Duration riseDelay, const Callback& atBottom,
              const Callback& atTop) {
        _isBusy = true;
        moveCard({.time = 1500ms, .delta = true, .y = cardTravel});
        play("area1-punchCardGoingDown", [=, this] {
            hideTimetable();
            showText(message);
            after(250ms, [=, this] {
                play("area1-punchCardGenerating", [=, this] {
                    atBottom();
                    after(250ms, [] { play("area1-punchCardComingUp"); });
                    moveCard({.time = 250ms,
                              .delay = riseDelay,
                              .delta = true,
                              .y = -cardTravel,
                              .onComplete = [this, atTop] {
                                  _isBusy = false;
                                  atTop();
                              }});
                });
            });
        });
    }

    void hideTimetable() {
        for (std::string_view id : {"option1", "option2", "line1", "line2", "timetable"})
            prop(id).hide();
        props("dot").hide();
    }

    void recycle() {
        if (_isBusy) return;
        const auto wipe = [this] {
            set(cardSlots, CardSlots{});
            set(cardRecycled);
            // A wiped card is no longer one to be taken.
            set(cardGenerated, false);
            redraw();
        };
        work("|RECYCLING CARD|", 250ms, wipe, [] {});
    }

    void generate() {
        if (_isBusy) return;
        const auto finish = [this] {
            set(cardRecycled, false);
            set(cardGenerated);
            redraw();
        };
        work(
            "|GENERATING CARD|", 1000ms, [] {}, finish);
    }

    static constexpr double faded = 0.01;
    bool _isBusy = false;
    bool _isFlashing = false;
};

} // namespace game::area1
