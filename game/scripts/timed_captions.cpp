/*
 * Reads the caption steps of each sound once, then shows them through stage timers named by
 * position. `start` and `cancel` look up the same steps, so they arrive at the same names.
 */
#include "game/scripts/timed_captions.h"

#include "zarn/config.h"
#include "zarn/messages/messages.h"

namespace game {
namespace {

namespace json = engine::json;

std::string timerName(std::size_t step) {
    return "line" + std::to_string(step + 1);
}

} // namespace

TimedCaptions::TimedCaptions() {
    const Json config = readConfig("speech");
    for (const auto& [sound, records] : json::members(config)) {
        for (const Json& record : json::elements(records)) {
            Step& step = _steps[sound].emplace_back();
            json::read(record, "delay", step.delay);
            json::read(record, "text", step.text);
        }
    }
}

// Each delay counts from this call, not from the caption before.
void TimedCaptions::start(Stage& stage, std::string_view sound) const {
    const auto steps = stepsOf(sound);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const auto show = [text = steps[step].text] { zarn->messages().show(text); };
        stage.performWithDelay(steps[step].delay, show, 1, timerName(step));
    }
}

// A sound with three steps cancels "line1" to "line3", whichever sound set them.
void TimedCaptions::cancel(Stage& stage, std::string_view sound) const {
    for (std::size_t step = 0; step < stepsOf(sound).size(); ++step) {
        stage.cancelTimer(timerName(step));
    }
}

// A sound without captions gives an empty span, so starting or cancelling it does nothing.
std::span<const TimedCaptions::Step> TimedCaptions::stepsOf(std::string_view sound) const {
    const auto found = _steps.find(sound);
    if (found == _steps.end()) return {};
    return found->second;
}

} // namespace game
