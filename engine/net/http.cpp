/*
 * Holds the requests in progress, and hands their answers to listeners from update, on the thread
 * that calls it. A request that can be sent owns a Transfer, which does the network work on
 * another thread. One that cannot has a failure instead, and is answered by the next update in the
 * same way. A request leaves the list once it is answered or its owner is gone.
 */
#include "engine/net/http.h"

#include "engine/base/signal.h"
#include "engine/files/files.h"
#include "engine/net/transfer.h"
#include "engine/net/web_address.h"

#include <curl/curl.h>

namespace engine {
namespace {

/// Why the address cannot be asked, if it cannot.
std::optional<std::string> obstacleTo(const std::string& url, NetworkAccess access) {
    const auto host = hostOfWebAddress(url);
    if (!host) return "Not a web address";
    const bool isLoopback = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    if (access == NetworkAccess::Internet) return std::nullopt;
    if (access == NetworkAccess::Loopback && isLoopback) return std::nullopt;
    // NetworkAccess::None passes neither test, so even a loopback host is refused.
    return "The network cannot be reached";
}

} // namespace

struct Http::Request {
    void start(NetworkAccess access, std::string url, std::optional<Transfer::Upload> upload = {}) {
        failure = obstacleTo(url, access);
        if (failure) return;
        // The Transfer's thread starts here and holds a pointer to it, so it is built in place,
        // and options must already be set.
        transfer.emplace(Transfer::Order{.url = std::move(url),
                                         .upload = std::move(upload),
                                         .timeout = options.timeout,
                                         .maxBytes = options.maxBytes,
                                         .hasInternet = access == NetworkAccess::Internet});
    }

    void update(Files& files) {
        auto response = transfer ? transfer->takeResponse() : HttpResponse{.networkError = failure};
        // Set before any callback, so that a request whose listener throws is not answered twice.
        isAnswered = response.has_value();
        // The answer was taken first, so when there is one these counts are final.
        reportProgress();
        // onProgress may have ended the owner.
        if (!response || !lifetime.isAlive()) return;
        // A failed write keeps the status and body, but networkError makes isSuccess false.
        if (target && response->isSuccess() && !files.write(*target, response->body)) {
            response->networkError = "The file cannot be written";
        }
        if (listener) listener(*response);
    }

    void reportProgress() {
        if (!transfer || !options.onProgress) return;
        const HttpProgress now = transfer->progress();
        // Both counts start at 0, so nothing is reported until a byte has moved.
        if (std::exchange(progress, now) != now) options.onProgress(now);
    }

    bool isWanted() const { return lifetime.isAlive() && !isAnswered; }

    Lifetime lifetime;
    Listener listener;
    HttpOptions options;
    std::optional<FilePath> target;
    /// Why the request was never sent.
    std::optional<std::string> failure;
    std::optional<Transfer> transfer;
    HttpProgress progress;
    bool isAnswered = false;
};

Http::Http(NetworkAccess access, Files& files, ErrorTrap& trap)
    : _access(access), _files(files), _trap(trap) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() {
    // Destroying the transfers joins their threads, which must happen before libcurl is shut down;
    // left to the member's own destructor, it would come after.
    _requests.clear();
    curl_global_cleanup();
}

void Http::get(const Owner& owner, std::string url, Listener listener, HttpOptions options) {
    add(owner, std::move(listener), std::move(options)).start(_access, std::move(url));
}

void Http::post(const Owner& owner, std::string url, std::string contentType, std::string body,
                Listener listener, HttpOptions options) {
    add(owner, std::move(listener), std::move(options))
        .start(_access, std::move(url), Transfer::Upload{std::move(contentType), std::move(body)});
}

void Http::postFile(const Owner& owner, std::string url, std::string contentType,
                    const FilePath& file, Listener listener, HttpOptions options) {
    if (auto body = _files.read(file)) {
        post(owner, std::move(url), std::move(contentType), std::move(*body), std::move(listener),
             std::move(options));
    } else {
        // Never started, but listed and counted like any other, so the listener hears of it in the
        // next update.
        add(owner, std::move(listener), std::move(options)).failure = "The file cannot be read";
    }
}

void Http::download(const Owner& owner, std::string url, FilePath file, Listener listener,
                    HttpOptions options) {
    Request& request = add(owner, std::move(listener), std::move(options));
    request.target = std::move(file);
    request.start(_access, std::move(url));
}

std::string Http::escape(std::string_view value) {
    if (value.empty()) return {}; // To the library, a length of 0 means "measure it".
    const std::unique_ptr<char, decltype(&curl_free)> text(
        curl_easy_escape(nullptr, value.data(), value.size()), curl_free);
    return text ? text.get() : "";
}

void Http::waitForAnswers() {
    for (const auto& request : _requests) {
        if (request->isWanted() && request->transfer) request->transfer->wait();
    }
}

void Http::update() {
    // A listener may make new requests, which would upset a loop over _requests itself. They wait
    // for the next update.
    const auto requests = _requests;
    for (const auto& request : requests) {
        if (request->isWanted()) _trap.trap([&] { request->update(_files); });
    }
    std::erase_if(_requests, [](const auto& request) { return !request->isWanted(); });
}

Http::Request& Http::add(const Owner& owner, Listener listener, HttpOptions options) {
    // Each Request has its own allocation, so the reference holds when the vector grows.
    Request& request = *_requests.emplace_back(std::make_shared<Request>());
    ++_requestCount;
    request.lifetime = owner.lifetime();
    request.listener = std::move(listener);
    request.options = std::move(options);
    return request;
}

} // namespace engine
