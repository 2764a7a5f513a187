/*
 * Shows a series of captions one at a time at the top of the screen. Each message is taken off the
 * queue and shown for its reading time, then removed, and after a pause the next one follows. Both
 * waits run under one timer name, so a single cancel stops the series wherever it is. A new series
 * first clears the old one.
 */
#include "zarn/messages/messages.h"

#include "engine/display/display.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/language/language.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/timer/timer.h"
#include "zarn/libs/utilities/text.h"
#include "zarn/messages/text_band.h"

namespace adventure {
namespace {

using Pondrel::settings;

constexpr const char* timerName = "messagesShowMessage";
constexpr double defaultFontSize = 12;
constexpr double dyslexicFontScale = 0.75;
constexpr double roundedCornerRadius = 5;

Duration sentenceDelay() {
    return settings().duration("messagesSentenceDelay", 1000ms);
}

// With the defaults, five words take 5 * 300 + 1000 = 2500 ms. A single word gets the sentence
// delay twice, 2300 ms, as it would otherwise be gone too soon. A speed of 2 halves the time, and
// one of 0 or less is ignored, which avoids dividing by it.
Duration readingTime(std::string_view text) {
    const int words = Pondrel::Utilities::countWords(text);
    const Duration time = settings().duration("messagesWordDelay", 300ms) * words +
                          sentenceDelay() * (words == 1 ? 2 : 1);
    const double speed = settings().number("messagesSpeed", 1);
    return speed > 0 ? time / speed : time;
}

/// The room between the HUD's corner buttons.
double availableWidth() {
    // For a content width of 1000, a safe area starting at 50 and buttons of 100, this gives 960
    // in immersive mode and (900 - 200) * 0.95 = 665 otherwise.
    const engine::Screen& screen = display().screen();
    const double width = screen.contentWidth() - 2 * screen.safeArea().xMin;
    const double button = settings().number("hudButtonSize");
    return settings().isOn("hudImmersiveModeEnabled") ? width + 0.6 * button
                                                      : (width - 2 * button) * 0.95;
}

} // namespace

Messages::Messages() {
    const Json config = readConfig("messages");
    engine::json::read(config, "font", _font);
    engine::json::read(config, "offset", _offset);
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

void Messages::show(std::string_view text, const Arguments& arguments) {
    if (!text.empty()) show(std::vector{Message{.text = std::string(text)}}, arguments);
}

void Messages::show(const std::vector<Message>& messages, const Arguments& arguments) {
    // Checked before hide(), so a refused series leaves the present caption and queue alone.
    if (settings().isOn("messagesHide") || settings().isOn("debugTrailerModeEnabled")) return;
    hide();
    _queue.assign(messages.begin(), messages.end());
    showNext(arguments);
}

void Messages::hide() {
    // Without this a callback of the old series would remove the new caption or advance its queue.
    Pondrel::timer().cancel(timerName);
    removeCaption();
    _queue.clear();
}

void Messages::showNext(const Arguments& arguments) {
    if (_queue.empty()) return;
    // A copy, since popping destroys the message.
    const std::string source = _queue.front().text;
    _queue.pop_front();

    // Set before the check for an empty text, so that a silence takes up time and the series goes
    // on after it. The time comes from the text before translation.
    after(readingTime(source), [this] {
        removeCaption();
        if (_queue.empty()) return;
        after(_queue.front().delay.value_or(sentenceDelay()), [this] { showNext(); });
    });
    // An empty text is a silence in the series.
    if (source.empty()) return;
    _text = zarn->language().translate(source, {}, arguments);
    ++_shown;
    createCaption();
    zarn->dispatch({ZarnEvent::Kind::MessageShown});
}

void Messages::createCaption() {
    const engine::Screen& screen = display().screen();
    const bool isDyslexic = settings().isOn("accessibilityOpenDyslexicFontEnabled");
    TextBandStyle style{.font = _font,
                        .fontSize = settings().number("messagesFontSize", defaultFontSize) *
                                    (isDyslexic ? dyslexicFontScale : 1),
                        .maxWidth = availableWidth(),
                        .isBandShown = settings().isOn("messagesBackgroundsEnabled")};
    // The band then spans the screen, while the text still wraps at the available width.
    if (settings().isOn("messagesBackgroundsFullLength")) style.width = screen.contentWidth();
    if (settings().isOn("messagesBackgroundsHaveRoundedEdges")) {
        style.cornerRadius = roundedCornerRadius;
    }

    _current = newTextBand({}, _text, style);
    const double height = _current->height();
    const double overscan = height * settings().number("displayOverscanCorrection");
    // The corner radius lifts the band so that its upper corners lie off the screen: at a height
    // of 40 and a radius of 5, with no offset or overscan, the centre is at 15 and the top at -5.
    _current->setPosition(
        {screen.centre().x, height / 2 - style.cornerRadius + _offset + overscan});
}

double Messages::bottomEdge() const {
    // 0 stands for no caption or a hidden one, so it takes up no room.
    return _current && _current->isVisible ? _current->contentBounds().yMax : 0;
}

void Messages::removeCaption() {
    _current.reset();
    _text.clear();
}

void Messages::after(Duration delay, Callback callback) {
    Pondrel::timer().performWithDelay(_owner, delay, std::move(callback), 1, timerName);
}

bool Messages::covers(Point point) const {
    return _current && _current->contentBounds().contains(point);
}

// The caption lies over the stage without hiding it: the pointer still finds and names what is
// under it, and a press there puts the caption away and goes on to press that too.
bool Messages::input(const PointerInput& input) {
    if (input.isPress() && covers(input.position)) hide();
    return false;
}

void Messages::onZarn(const ZarnEvent& event) {
    if (event.kind == ZarnEvent::Kind::PrePhoto) _current->isVisible = false;
    if (event.kind == ZarnEvent::Kind::PostPhoto) _current->isVisible = true;
}

} // namespace adventure
