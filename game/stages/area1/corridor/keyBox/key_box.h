#pragma once

#include "game/stages/area1/corridor/close_up.h"

#include <algorithm>
#include <array>
#include <map>

namespace game::area1 {

/// Renwick's key box, open: five rings of keys to hang on ten hooks, a pair under each weekday.
/// When each day's pair holds the keys of that day's rounds, a little hatch opens on two disks.
class KeyBox : public CorridorCloseUp {
public:
    void onBuild() override {
        enterFromCorridor();
        props("hook").setLit(false);
        measureRings();
        _arrangement = get(currentSequence, startingArrangement());
        // A saved entry that names no ring (from a damaged or edited save) would hold its hook.
        std::erase_if(_arrangement, [](const auto& ring) { return !countIn(ring.first); });
        drawRings();
        if (cameFrom(frontView) || cameFrom(reverseView) ||
            cameFrom("area1-corridor-keyBox-locked"))
            play("area1-cabinetOpen");
        showHatch();
        onClick("keys", [this](const Prop& ring) { takeOff(ring); });
        onClick("disks", [this] { takeDisks("disk1", "disk5"); });
    }

    bool onItemUse(std::string_view item, Prop& target, const PointerInput&) override {
        const std::optional<int> count = ringCount(item);
        if (!count || !target.is("hook")) return false;
        if (isHookTaken(target.index())) {
            say("|There's a ring on that hook already.|");
            return true;
        }
        _arrangement[std::to_string(*count)] = target.index();
        drop(item);
        play("generic-metalPlace");
        if (const int hook = target.index(); hook >= 1 && hook <= 2 * days)
            say(hungUnder[(hook - 1) / 2]);
        rearranged();
        return true;
    }

    bool onItemPickup(std::string_view item) override {
        const std::optional<int> count = ringCount(item);
        if (count && _arrangement.erase(std::to_string(*count)) > 0) rearranged();
        return true;
    }

    bool onGoToPreviousStage() override {
        play("area1-cabinetClose");
        return false;
    }

private:
    /// From a ring's count of keys, written as text, to the hook that it hangs on.
    using Arrangement = std::map<std::string, int>;
    static constexpr Flag<Arrangement> currentSequence{"area1-corridor-keyBox", "currentSequence"};
    static constexpr Flag<bool> correctKeysPlaced{"area1-corridor-keyBox", "correctKeysPlaced"};
    static constexpr int days = 5;
    /// The padlocks passed on each day's rounds, from Monday: one key for each.
    static constexpr std::array<int, days> keysForDay{11, 8, 0, 9, 2};
    static constexpr std::array<std::string_view, days> hungUnder{
        "|Hung up for Monday.|", "|Hung up for Tuesday.|", "|Hung up for Wednesday.|",
        "|Hung up for Thursday.|", "|Hung up for Friday.|"};

    static Arrangement startingArrangement() {
        return {{"2", 1}, {"4", 6}, {"7", 2}, {"8", 5}, {"9", 9}};
    }

    /// "7Keys" is the ring of seven.
    static std::optional<int> ringCount(std::string_view item) {
        constexpr std::string_view suffix = "Keys";
        if (!item.ends_with(suffix)) return std::nullopt;
        return countIn(item.substr(0, item.size() - suffix.size()));
    }

    /// A ring's count of keys from its digits alone; nothing for anything else. No ring holds
    /// more than a few dozen keys, so a longer run of digits is no count either.
    static std::optional<int> countIn(std::string_view digits) {
        constexpr std::size_t mostDigits = 3;
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        if (digits.empty() || digits.size() > mostDigits || !std::ranges::all_of(digits, isDigit))
            return std::nullopt;
        int count = 0;
        for (const char digit : digits) count = 10 * count + (digit - '0');
        if (count <= 0) return std::nullopt;
        return count;
    }

    bool isHookTaken(int hook) const {
        return std::ranges::any_of(_arrangement,
                                   [hook](const auto& ring) { return ring.second == hook; });
    }

    /// The rings are drawn hanging from their first hooks; what lies between a ring and its hook
    /// holds on every hook.
    void measureRings() {
        const Arrangement starting = startingArrangement();
        for (Prop& ring : props("keys")) {
            const std::string count = std::to_string(ring.property("count").integer());
            const auto first = starting.find(count);
            if (first == starting.end()) continue;
            _offsets[count] =
                ring.getPosition() - props("hook").withIndex(first->second).getPosition();
        }
    }

    void drawRings() {
        for (Prop& ring : props("keys")) {
            ring.hide();
            const std::string count = std::to_string(ring.property("count").integer());
            const auto hung = _arrangement.find(count);
            if (hung == _arrangement.end()) continue;
            PropList hook = props("hook").with("index", hung->second);
            if (hook.empty()) continue;
            ring.setPosition(hook.first().getPosition() + _offsets[count]);
            ring.show();
        }
    }

    void takeOff(const Prop& ring) {
        if (isSet(correctKeysPlaced)) {
            say("|I'll just leave these here, I carry enough crap as it is.|");
            return;
        }
        const std::string count = std::to_string(ring.property("count").integer());
        _arrangement.erase(count);
        pickUp(count + "Keys");
        rearranged();
    }

    void rearranged() {
        set(currentSequence, _arrangement);
        drawRings();
        if (!isSet(correctKeysPlaced) && hasEveryDayItsKeys()) open();
    }

    bool hasEveryDayItsKeys() const {
        std::array<int, days> sums{};
        for (const auto& [count, hook] : _arrangement) {
            if (hook >= 1 && hook <= 2 * days) sums[(hook - 1) / 2] += countIn(count).value_or(0);
        }
        return sums == keysForDay;
    }

    void open() {
        for (const char* ring : {"2Keys", "4Keys", "7Keys", "8Keys", "9Keys"}) drop(ring);
        set(correctKeysPlaced);
        clearBoard();
        succeed({.delay = 1s, .sound = "generic-keyHatchOpen", .then = [this] {
                     prop("hatch").show();
                     prop("disks").show();
                 }});
        after(500ms, [] { play("generic-doorUnlock"); });
    }

    void clearBoard() {
        props("hook").hide();
        props("keys").disable();
        props("sign").hide();
    }

    void showHatch() {
        if (!isSet(correctKeysPlaced)) {
            prop("hatch").hide();
            prop("disks").hide();
        } else if (hasPickedUp("disk1")) {
            prop("disks").hide();
            clearBoard();
        }
    }

    Arrangement _arrangement;
    std::map<std::string, Point> _offsets;
};

} // namespace game::area1
