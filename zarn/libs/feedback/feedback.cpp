#include "zarn/libs/feedback/feedback.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "zarn/libs/feedback/feedback_panel.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/lists.h"

#include <fmt/core.h>

namespace Pondrel {
namespace {

/// What was put into a text to make a longer one.
std::string inserted(const std::string& before, const std::string& after) {
    if (after.size() <= before.size()) return {};
    const auto start = std::ranges::mismatch(before, after).in2 - after.begin();
    return after.substr(start, after.size() - before.size());
}

} // namespace

Feedback::Feedback() = default;

Feedback::~Feedback() {
    close();
}

void Feedback::init(Params params) {
    close();
    _typed.clear();
    _outbox.address = std::move(params.apiUrl);
    _outbox.timeout = params.timeout;
    _outbox.printsReplies = true;
    _context = std::move(params.onFeedback);
    _activationKeys = std::move(params.activationKeys);

    _panel =
        std::make_unique<FeedbackPanel>(params.buttonCount, [this](int index) { submit(index); });
    _panel->entry()->userInput.listen(
        _owner, [this](const engine::TextEntryEvent& event) { userInput(event.text); });
    platform().input().key.listen(_owner,
                                  [this](const engine::KeyEvent& event) { return key(event); });
    _outbox.resend();
}

bool Feedback::key(const engine::KeyEvent& event) {
    if (!event.isDown || !Utilities::tableContains(_activationKeys, event.keyName)) return false;
    if (!isOpen()) {
        open();
        return false;
    }
    close();
    return true;
}

/// While the text box has the focus, an activation key that is a character arrives as typing.
void Feedback::userInput(const std::string& text) {
    const std::string before = std::exchange(_typed, text);
    if (isOpen() && key({.keyName = inserted(before, text), .isDown = true})) setRemark(before);
}

void Feedback::setRemark(const std::string& text) {
    _typed = text;
    _panel->entry()->setText(text);
}

void Feedback::open() {
    if (!_panel || _isDisabled || isOpen()) return;
    const engine::FilePath capture(
        fmt::format("pondrelFeedback-{}.jpg", platform().clock().unixTime()),
        engine::Root::Documents);
    if (display().save({display().screen().bounds()}, capture)) _captureName = capture.name;
    _panel->show(_captureName ? engine::Paint(engine::ImagePaint{capture}) : engine::Paint());
}

bool Feedback::submit(int buttonIndex) {
    if (!_panel) return false;
    engine::Json report = newReport();
    report["buttonIndex"] = buttonIndex;
    report["text"] = _panel->entry()->text();
    if (_context) addToReport(report, _context());
    const bool isKept = _outbox.send(report);
    if (isKept) setRemark({});
    close();
    return isKept;
}

void Feedback::close() {
    if (isOpen()) _panel->hide();
    if (const auto name = std::exchange(_captureName, std::nullopt)) Utilities::deleteFile(*name);
}

bool Feedback::isOpen() const {
    return _panel && _panel->isShown();
}

void Feedback::update() {
    if (_panel) _panel->toFront();
}

} // namespace Pondrel
