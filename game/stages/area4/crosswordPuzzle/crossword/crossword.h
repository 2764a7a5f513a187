#pragma once

#include "game/script.h"
#include "zarn/props/label.h"

#include <string>
#include <vector>

namespace game::area4 {

/// Farrow's crossword for Aune. A tap on a square writes the next letter in it; nothing checks the
/// answers, which are only there to lead a reader to the ringed squares.
class Crossword : public StageScript {
public:
    void onBuild() override {
        enterArea("area4", BackTo{"area4-crosswordPuzzle-desk"});
        PropList cells = props("cell");
        std::vector<std::string> letters = get(currentLetters);
        if (int(letters.size()) != cells.size()) {
            letters.clear();
            for (Prop& cell : cells) letters.push_back(cell.as<Label>().getText());
        }
        set(currentLetters, letters);
        for (int place = 0; place < cells.size(); ++place) {
            cells[place].as<Label>().setText(letters[std::size_t(place)]);
        }
        const bool isDyslexicFont = isSettingOn("accessibilityOpenDyslexicFontEnabled");
        for (std::string_view id : {"cell", "redCell"}) {
            for (Prop& cell : props(id)) fitLetter(cell.as<Label>(), isDyslexicFont);
        }
        onClick("cell", [this](Prop& cell) { step(cell); });
    }

private:
    static constexpr Flag<std::vector<std::string>> currentLetters{
        "area4-crosswordPuzzle-crossword", "currentLetters"};
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    /// The dyslexia-friendly face is larger for its size, and sits lower.
    static void fitLetter(Label& letter, bool isDyslexicFont) {
        letter.setSize(isDyslexicFont ? 20 : 35);
        if (!isDyslexicFont) return;
        Point raised = letter.getPosition();
        raised.y -= 3;
        letter.setPosition(raised);
    }

    /// A blank square, and Z, go to A: once written in, a square is never empty again.
    static std::string next(const std::string& letter) {
        const auto place = letter.size() == 1 ? alphabet.find(letter[0]) : std::string_view::npos;
        if (place == std::string_view::npos || place + 1 == alphabet.size()) return "A";
        return std::string(1, alphabet[place + 1]);
    }

    void step(Prop& cell) {
        PropList cells = props("cell");
        std::vector<std::string> letters = get(currentLetters);
        for (int place = 0; place < cells.size() && place < int(letters.size()); ++place) {
            if (cells[place] != cell) continue;
            std::string& letter = letters[std::size_t(place)];
            letter = next(cell.as<Label>().getText());
            cell.as<Label>().setText(letter);
        }
        set(currentLetters, letters);
        play("generic-beep");
    }
};

} // namespace game::area4
