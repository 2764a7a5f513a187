#pragma once

#include "game/script.h"

namespace game::area0 {

/// Renwick's handbook, with a page that the scissors can cut out.
class Book : public StageScript {
public:
    void onBuild() override {
        enterArea("area0", BackTo{"area0"});
        showPage();
        onClick("page", describePage);
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "scissors") return false;
        // Picking the paper up saves the game, so the cut is recorded first.
        set(pageCut);
        drop("scissors");
        pickUp("paper");
        play("area0-scissorsCut");
        showPage();
        return true;
    }

private:
    static constexpr Flag<bool> pageCut{"area0-book", "pageCut"};

    void showPage() {
        prop("back").setVisible(!isSet(pageCut));
        prop("page").setVerb(isSet(pageCut) ? "lookAt" : "ripOut");
    }

    static void describePage() {
        if (isSet(pageCut)) {
            say("|I don't think I'll need any more cutouts.|");
        } else {
            say("|Even though I think I could just tear that out, for some reason I feel like I "
                "can't do it without scissors.|");
        }
    }
};

} // namespace game::area0
