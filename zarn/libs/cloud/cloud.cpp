/*
 * Sends a record as JSON by POST and fetches one by GET, turning each reply into an ID or a
 * record, or into an empty answer on failure. The requests run under the service's own owner,
 * while the caller's callbacks are guarded by the caller's. The count of transfers therefore still
 * comes down when a caller goes away before its reply arrives. Every begun transfer must be ended
 * exactly once, or the activity indicator and the busy state go wrong.
 */
#include "zarn/libs/cloud/cloud.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/display/display.h"
#include "engine/net/http.h"
#include "engine/time/timers.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/text.h"

namespace Pondrel {
namespace {

using engine::HttpProgress;
using engine::HttpResponse;
using engine::Root;

constexpr auto refusal = "0";
constexpr std::size_t longestId = 64;

/// An ID is one short word; a sentence or a page is the service, or a proxy, complaining.
std::optional<std::string> idIn(const HttpResponse& reply) {
    std::string id = Utilities::trimWhitespace(reply.body);
    const bool isWord = std::ranges::all_of(id, [](char character) {
        return character == '-' || character == '_' || Utilities::isAlphaNumeric({&character, 1});
    });
    // The word test passes for an empty body, hence the separate check. A successful reply of "
    // ab-12\n" gives "ab-12", while "0" or "not found" gives nothing.
    if (!reply.isSuccess() || !isWord || id.empty() || id.size() > longestId || id == refusal) {
        return std::nullopt;
    }
    return id;
}

// `direction` picks which count of the progress is reported, bytes sent or bytes received.
auto reporting(const engine::Owner& owner, Cloud::OnProgress onProgress,
               std::int64_t HttpProgress::*direction) {
    return owner.guard(
        [onProgress = std::move(onProgress), direction](const HttpProgress& progress) {
            if (onProgress) onProgress(static_cast<std::size_t>(progress.*direction));
        });
}

} // namespace

void Cloud::upload(const engine::Owner& owner, const engine::Json& record, OnUploaded onUploaded,
                   OnProgress onProgress) {
    const auto answer = owner.guard(std::move(onUploaded));
    if (getAPIUrl().upload.empty()) {
        // Even without an address the answer waits for a timer, so a caller never gets it before
        // `upload` has returned.
        platform().timers().performWithDelay(_owner, 0ms, [answer] { answer(std::nullopt); });
        return;
    }

    const std::string body = engine::json::write(record);
    // The record is written to a temporary file before it is sent. The file is deleted only once
    // an ID has come back, so after a failed upload it stays.
    const std::string filename = Utilities::unusedTimeName(".cloud", Root::Temporary);
    const bool isKept = Utilities::writeOutFile(body, filename, Root::Temporary);
    const auto onReply = [this, answer, filename, isKept](const HttpResponse& reply) {
        endTransfer(reply);
        const auto id = idIn(reply);
        if (id && isKept) Utilities::deleteFile(filename, Root::Temporary);
        answer(id);
    };
    beginTransfer();
    platform().http().post(
        _owner, getAPIUrl().upload, "application/json", body, onReply,
        {.timeout = _params.timeout,
         .onProgress = reporting(owner, std::move(onProgress), &HttpProgress::sent)});
}

void Cloud::download(const engine::Owner& owner, std::string_view id, OnDownloaded onDownloaded,
                     OnProgress onProgress) {
    const auto answer = owner.guard(std::move(onDownloaded));
    if (getAPIUrl().download.empty()) {
        platform().timers().performWithDelay(_owner, 0ms, [answer] { answer(nullptr); });
        return;
    }

    const auto onReply = [this, answer](const HttpResponse& reply) {
        endTransfer(reply);
        const engine::Json record = Utilities::jsonDecode(reply.body);
        // An error status, or a body that is not a JSON object, such as a list or a bare number,
        // answers null.
        answer(reply.isSuccess() && record.is_object() ? record : nullptr);
    };
    const std::string query = "?id=" + engine::Http::escape(Utilities::removeWhitespace(id));
    beginTransfer();
    platform().http().get(
        _owner, getAPIUrl().download + query, onReply,
        {.timeout = _params.timeout,
         .onProgress = reporting(owner, std::move(onProgress), &HttpProgress::received)});
}

void Cloud::beginTransfer() {
    ++_transfers;
    display().showActivityIndicator(true);
}

void Cloud::endTransfer(const HttpResponse& reply) {
    if (reply.networkError) engine::logWarning("Network error: {}", *reply.networkError);
    // Transfers can overlap: when the first of two ends, the count drops to 1 and the indicator
    // stays.
    display().showActivityIndicator(--_transfers > 0);
}

} // namespace Pondrel
