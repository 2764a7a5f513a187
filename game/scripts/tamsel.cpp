/*
 * Chooses, records and speaks the character's lines. `sayLine` decides whether a line is heard,
 * and `speak` runs its sound, captions, lock and callback; the random exclamations are forced
 * lines that take the same path.
 */
#include "game/scripts/tamsel.h"

#include "engine/time/timers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/inventory/inventory.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr Duration pauseAfterLine = 2s;
constexpr Duration pauseBeforeSuccess = 100ms;
constexpr int hurtLines = 17;
constexpr int successLines = 21;

} // namespace

void Tamsel::sayLine(std::string_view id, Delivery delivery) {
    if (zarn->frontend().isOpen()) return;
    zarn->inventory().close(/*immediate=*/true);
    // The inventory has been closed by now, even if the line turns out to have been said before.
    if (hasLineBeenSaid(id) && !delivery.force) return;

    // Only a line that will be spoken drops a success exclamation that is still waiting.
    _pendingSuccess.cancelAll();
    change(saidLines, [id](auto& lines) { lines.emplace(id); });
    speak(fmt::format("tamsel-{}", id), std::move(delivery));
}

bool Tamsel::hasLineBeenSaid(std::string_view id) const {
    return get(saidLines).contains(std::string(id));
}

void Tamsel::getHurt() {
    exclaim("hurt", hurtLines);
}

// A second call within the pause replaces the first, so one exclamation is heard.
void Tamsel::solvePuzzle() {
    _pendingSuccess.cancelAll();
    platform().timers().performWithDelay(_pendingSuccess, pauseBeforeSuccess,
                                         [this] { exclaim("success", successLines); });
}

void Tamsel::speak(const std::string& sound, Delivery delivery) {
    // Lines can overlap, so each has a lock of its own, which lasts as long as its callbacks do.
    const auto lock = std::make_shared<Owner>();
    if (!delivery.force) lockPlayerOut(*lock);

    // `onDone` runs before the lock ends, so what it starts begins with the player still held.
    const auto endLine = [this, sound, lock, onDone = whileHere(std::move(delivery.onDone))] {
        _captions.cancel(stage(), sound);
        onDone();
        lock->end();
    };
    const auto pauseThenEnd = [this, endLine] {
        platform().timers().performWithDelay(lastingOwner(), pauseAfterLine, endLine);
    };
    play(sound, {.onComplete = {lastingOwner(), pauseThenEnd}});
    _captions.start(stage(), sound);
}

// A draw of 3 for "hurt" makes the ID "hurt-3" and the sound "tamsel-hurt-3".
void Tamsel::exclaim(std::string_view kind, int choices) {
    sayLine(fmt::format("{}-{}", kind, randomInRange(1, choices)), {.force = true});
}

} // namespace game
