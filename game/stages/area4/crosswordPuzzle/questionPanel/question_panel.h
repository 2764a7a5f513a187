#pragma once

#include "game/script.h"
#include "zarn/props/states.h"

#include <array>

namespace game::area4 {

/// The crossword's questions, on a small screen with a button for each. Touching the question
/// makes Tamsel try it, without much luck.
class QuestionPanel : public StageScript {
public:
    /// What Tamsel says to each question, in their order.
    static constexpr std::array<std::string_view, 11> comments{
        "|Maths. Why'd it have to be maths.|",
        "|I do like drinks.|",
        "|Now what's his surname? I feel like he's aways saying it.|",
        "|Coffee. Always coffee.|",
        "|A whoopsie?|",
        "|Both.|",
        "|A pot?|",
        "|No idea.|",
        "|A worm?|",
        "|A conjunction?|",
        "|Nope, not sure.|",
    };

    void onBuild() override {
        enterArea("area4", BackTo{"area4-crosswordPuzzle-desk"});
        props("button").setLit(false);
        props("question").setLit(false);
        showQuestion(get(currentQuestion, 1));
        onPress("button", [this](Prop& button) {
            if (button.index() != _shown) button.setLit(true);
        });
        onClick("button", [this](Prop& button) {
            if (button.index() == _shown) return;
            button.setLit(false);
            play("generic-beep");
            showQuestion(button.index());
        });
        onClick("questions", [this] { say(comments[_shown - 1]); });
    }

private:
    static constexpr auto currentQuestion =
        Flag<int>{"area4-crosswordPuzzle-questionPanel", "currentQuestion"}.within(
            1, int(comments.size()));

    int _shown = 1;

    void showQuestion(int number) {
        _shown = number;
        prop<States>("questions").setState(number);
        set(currentQuestion, number);
    }
};

} // namespace game::area4
