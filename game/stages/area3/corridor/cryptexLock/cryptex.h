/*
 * Each dial's symbol lives in a flag of its own, and both the pictures and the check for the word
 * read those flags, so a lock left half done is found as it was left. On entry a start is drawn if
 * any dial lacks one, and then the pictures are set to match. A click steps one dial, stores and
 * shows it, and compares all eight with the word. Once they agree, the completion flag stops
 * further turning and the door opens.
 */
#pragma once

#include "game/scripts/puzzle.h"
#include "game/stages/area3/corridor/flags.h"
#include "game/stages/area3/random_start.h"

#include <algorithm>
#include <array>

namespace game::area3 {

/// The bathroom door's cryptex: eight numbered dials, each turning through anchor, bell, crab,
/// fish, key, shell, star and wheel. The wardroom's drum, masked, spells the word.
class Cryptex : public Puzzle {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3-corridor"});
        prop("unlocked").setVisible(isSet(cryptexPuzzleComplete));
        // Comes before the loop below, which shows what the flags hold.
        if (!hasDrawnDials()) drawDials();
        for (Prop& dial : props("symbol")) {
            if (const auto* flag = dialFlag(dial.index()))
                dial.as<States>().setState(get(*flag, 1));
        }
        onClick("symbol", [this](Prop& dial) {
            if (!isSet(cryptexPuzzleComplete)) turn(dial);
        });
    }

private:
    static constexpr int symbolCount = 8;
    /// Shell, crab, wheel, anchor, key, bell, star, fish.
    static constexpr std::array<int, 8> word{6, 3, 8, 1, 5, 2, 7, 4};
    static constexpr std::array<Flag<int>, 8> dials{{
        Flag<int>{"area3-corridor-cryptexLock", "symbol1"}.within(1, symbolCount),
        Flag<int>{"area3-corridor-cryptexLock", "symbol2"}.within(1, symbolCount),
        Flag<int>{"area3-corridor-cryptexLock", "symbol3"}.within(1, symbolCount),
        Flag<int>{"area3-corridor-cryptexLock", "symbol4"}.within(1, symbolCount),
        Flag<int>{"area3-corridor-cryptexLock", "symbol5"}.within(1, symbolCount),
        Flag<int>{"area3-corridor-cryptexLock", "symbol6"}.within(1, symbolCount),
        Flag<int>{"area3-corridor-cryptexLock", "symbol7"}.within(1, symbolCount),
        Flag<int>{"area3-corridor-cryptexLock", "symbol8"}.within(1, symbolCount),
    }};

    static const Flag<int>* dialFlag(int dial) {
        if (dial < 1 || dial > static_cast<int>(dials.size())) return nullptr;
        return &dials[static_cast<std::size_t>(dial - 1)];
    }

    // One missing flag is enough to count as undrawn, and drawDials then overwrites all eight.
    static bool hasDrawnDials() {
        return std::ranges::all_of(
            dials, [](const Flag<int>& dial) { return zarn->flags().get(dial).has_value(); });
    }

    /// A fresh lock shows a muddle of symbols, and never the word itself.
    static void drawDials() {
        // Only the whole word is ruled out; single dials may start out right.
        const auto drawn = drawUnlike(word, [] { return randomInRange(1, symbolCount); });
        for (std::size_t dial = 0; dial < dials.size(); ++dial) set(dials[dial], drawn[dial]);
    }

    void turn(Prop& dial) {
        const auto* flag = dialFlag(dial.index());
        if (flag == nullptr) return;
        // Symbols count from 1, so the remainder is taken before the step: 3 becomes 4, and 8 % 8
        // + 1 goes back to 1.
        const int symbol = get(*flag, 1) % symbolCount + 1;
        set(*flag, symbol);
        dial.as<States>().setState(symbol);
        play("area3-cryptexDial");
        if (spellsTheWord()) open();
    }

    static bool spellsTheWord() {
        for (std::size_t dial = 0; dial < dials.size(); ++dial) {
            if (get(dials[dial]) != word[dial]) return false;
        }
        return true;
    }

    // The flag is set ahead of the timed sounds, so clicks during them turn nothing.
    void open() {
        set(cryptexPuzzleComplete);
        prop("unlocked").show();
        after(500ms, [] { play("generic-doorUnlock"); });
        succeed({.delay = 1000ms, .sound = "generic-doorOpen", .leaveFor = "area3-corridor"});
    }
};

} // namespace game::area3
