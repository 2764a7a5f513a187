#include "zarn/libs/error/error.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/text.h"

namespace Pondrel {
namespace {

using engine::Json;

constexpr auto logName = "pondrel.pondrelError";
constexpr std::size_t ruleLength = 100;

constexpr std::pair<const char*, const char*> systemLines[] = {
    {"App Version", "appVersionString"},
    {"System Arch", "architectureInfo"},
    {"Engine Build", "engineBuild"},
    {"Tex Mem", "textureMemoryUsed"},
    {"Manufacturer", "manufacturer"},
    {"Model", "model"},
    {"Platform", "platform"},
    {"Platform Version", "platformVersion"},
    {"App Store", "targetAppStore"},
};

std::string logEntry(const Json& report) {
    const auto field = [&](std::string_view key) {
        const Json& value = engine::json::at(report, key);
        return value.is_string() ? value.get<std::string>() : engine::json::write(value);
    };
    std::string entry =
        fmt::format("{}\n\n{} - {} {}\n{}\n\n", std::string(ruleLength, '-'), field("date"),
                    field("appName"), field("message"), field("stackTrace"));
    for (const auto& [label, key] : systemLines)
        entry += fmt::format("{}: {}\n", label, field(key));
    return entry;
}

} // namespace

void Error::init(Params params) {
    _outbox.address = std::move(params.apiUrl);
    _outbox.timeout = params.timeout;
    _context = std::move(params.onError);
    _isWritingDisabled = params.disableFileWriting;
    _reported.clear();
    platform().diagnostics().unhandledError.listen(
        _owner, [this](const engine::UnhandledError& failure) { return unhandledError(failure); });
    if (!_isWritingDisabled) _outbox.resend();
}

void Error::addEventListener(const engine::Owner& owner, Listener listener) {
    _reported.listen(owner, std::move(listener));
}

bool Error::unhandledError(const engine::UnhandledError& failure) {
    const Json report = reportOn(failure);
    _reported.emit(report, failure);
    if (_isWritingDisabled || isRepeat(failure)) return true;
    _outbox.send(report);
    log(logEntry(report));
    return true;
}

Json Error::reportOn(const engine::UnhandledError& failure) const {
    const auto trace =
        Utilities::replaceSpecialCharactersInString(failure.stackTrace, "stack traceback:", "");
    Json report = newReport();
    report["message"] = failure.message;
    report["stackTrace"] = Utilities::trimWhitespace(trace.text);
    // The context comes from a game that has just gone wrong, so it may well throw too.
    try {
        if (_context) addToReport(report, _context(failure));
    } catch (const std::exception& second) {
        engine::logWarning("The error report has no context: {}", second.what());
    }
    return report;
}

/// A fault in the frame loop comes back every frame, and would fill the disk with its reports.
bool Error::isRepeat(const engine::UnhandledError& failure) {
    const auto now = platform().clock().unixTime();
    if (std::exchange(_latestSecond, now) != now) _seenInThatSecond.clear();
    return !_seenInThatSecond.insert(failure.message + failure.stackTrace).second;
}

void Error::log(std::string_view text) {
    if (!_isWritingDisabled) Utilities::appendToFile(fmt::format("\n{}", text), logName);
}

} // namespace Pondrel
