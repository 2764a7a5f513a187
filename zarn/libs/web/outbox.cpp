/*
 * Writes each report to a file before posting it, and deletes the file when the service confirms
 * it. Whatever goes wrong in between, the file stays, and resend finds it by its name and posts it
 * again. Resending runs as a few chains, in which the answer to one request starts the next.
 */
#include "zarn/libs/web/outbox.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/net/http.h"
#include "engine/system/system.h"
#include "engine/time/clock.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"

namespace Pondrel {
namespace {

constexpr auto storedReply = "1";
/// A fault that keeps coming back leaves a report each second, and each request holds a thread and
/// several open files, which the saved games also need.
constexpr int mostResentAtOnce = 4;

bool isReportName(std::string_view name, std::string_view extension) {
    const auto digits = name.find_first_not_of("0123456789");
    // With the extension ".log", "1700.log" passes: its digits end at 4 and the rest matches.
    // "error.log" gives 0 and "1700" gives npos, which must be ruled out before substr, as that
    // would throw.
    return digits > 0 && digits != name.npos && name.substr(digits) == extension;
}

} // namespace

bool Outbox::send(const engine::Json& report) {
    const std::string filename = Utilities::unusedTimeName(_extension);
    const std::string body = engine::json::write(report);
    const bool isKept = Utilities::writeOutFile(body, filename);
    // A report without a file is posted without a name, so its reply has nothing to delete.
    post(isKept ? std::optional(filename) : std::nullopt, body);
    return isKept;
}

void Outbox::resend() {
    if (!canPost()) return;
    // Cleared first, so that a second call does not queue the same names twice.
    _backlog.clear();
    for (const auto& name : files().list({"", engine::Root::Documents})) {
        if (isReportName(name, _extension)) _backlog.push_back(name);
    }
    // Of ten reports four are posted now, and the other six follow one by one as answers come.
    // With fewer than four, the spare calls find the backlog empty.
    for (int count = 0; count < mostResentAtOnce; ++count) resendNext();
}

void Outbox::resendNext() {
    while (!_backlog.empty()) {
        const std::string name = std::move(_backlog.front());
        _backlog.pop_front();
        const auto body = Utilities::readInFile(name, engine::Root::Documents);
        // A file that cannot be read or does not hold an object is passed over and stays on the
        // disk; the loop goes on to the next, so the chain does not break.
        if (body && Utilities::jsonDecode(*body).is_object()) {
            return post(name, *body, [this] { resendNext(); });
        }
    }
}

bool Outbox::canPost() const {
    return !address.empty() && !device().isConsole();
}

void Outbox::post(const std::optional<std::string>& filename, std::string body,
                  engine::Callback onAnswered) {
    if (!canPost()) return;
    const auto onReply = [this, filename,
                          onAnswered = std::move(onAnswered)](const engine::HttpResponse& reply) {
        // This comes before the error check, so that a failed request also moves the chain on.
        if (onAnswered) onAnswered();
        if (reply.networkError) return engine::logWarning("Network error: {}", *reply.networkError);
        if (printsReplies) fmt::print("{}\n", reply.body);
        // The body must match exactly; with any other reply the file waits for a later resend.
        if (filename && reply.isSuccess() && reply.body == storedReply) {
            Utilities::deleteFile(*filename);
        }
    };
    platform().http().post(_owner, address, "application/json", std::move(body), onReply,
                           {.timeout = timeout});
}

engine::Json newReport() {
    const engine::System& system = platform().system();
    return {{"date", platform().clock().format("%c")},
            {"appName", system.application().appName},
            {"appVersionString", system.application().appVersion},
            {"architectureInfo", system.device().architecture},
            {"engineBuild", system.engineBuild()},
            {"textureMemoryUsed", display().statistics().textureBytes},
            {"manufacturer", system.device().manufacturer},
            {"model", system.device().model},
            {"platform", system.device().platform},
            {"platformVersion", system.device().platformVersion},
            {"targetAppStore", system.device().targetStore}};
}

void addToReport(engine::Json& report, const engine::Json& fields) {
    if (fields.is_object()) report.update(fields);
}

} // namespace Pondrel
