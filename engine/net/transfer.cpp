/*
 * Makes one HTTP request with libcurl on a thread that the constructor starts. On that thread
 * perform sets up the handle, drive runs it to its end, and append gathers the body. The owner's
 * side sees only the two atomic byte counts and the future that carries the answer. Destruction
 * asks the thread to stop and joins it before the other members go.
 */
#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

constexpr long mostRedirections = 5;
constexpr int pollMilliseconds = 250;

struct Body {
    std::string bytes;
    std::size_t limit = 0;
    bool isTooLong = false;
};

std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // bytes never grows past limit, so the subtraction cannot wrap. With a limit of 10 and 8 held,
    // 2 more fit and 3 are refused.
    body.isTooLong = count > body.limit - body.bytes.size();
    if (body.isTooLong) return CURL_WRITEFUNC_ERROR;
    body.bytes.append(bytes, count);
    return count;
}

void configure(CURL* request, const Transfer::Order& order, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, order.url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not wait for a slow name server.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    // libcurl takes 0 as no time limit, so a timeout of zero or less becomes 1 ms.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max<long>(order.timeout.count(), 1));
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    if (order.hasInternet) {
        // A secure request stays secure wherever it is sent on to.
        const bool isPlain = order.url.starts_with("http:");
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, isPlain ? "http,https" : "https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, mostRedirections);
    } else {
        curl_easy_setopt(request, CURLOPT_PROXY, "");
    }
    if (order.upload) {
        const curl_off_t size = order.upload->body.size();
        curl_easy_setopt(request, CURLOPT_POSTFIELDSIZE_LARGE, size);
        // libcurl does not copy the body: it reads from _order, which outlives the handle. The
        // explicit size lets it hold null characters.
        curl_easy_setopt(request, CURLOPT_POSTFIELDS, order.upload->body.data());
    }
}

curl_slist* headersOf(const Transfer::Order& order) {
    if (!order.upload) return nullptr;
    return curl_slist_append(nullptr, ("Content-Type: " + order.upload->contentType).c_str());
}

// Value must be the type that libcurl writes for what: long for the response code, curl_off_t for
// the upload size.
template <typename Value>
Value infoOf(CURL* request, CURLINFO what) {
    Value value{};
    curl_easy_getinfo(request, what, &value);
    return value;
}

/// Runs the request until it ends or is told to stop, which it hears at once.
CURLcode drive(CURL* request, const std::stop_token& stop, const Callback& onStep) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(),
                                                                       curl_multi_cleanup);
    // Declared after driver, so it is unregistered before the driver is freed. It cuts short a
    // poll that could last 250 ms.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), request);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK) {
        onStep();
        if (running == 0) break;
        curl_multi_poll(driver.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    int messagesLeft = 0;
    const CURLMsg* message = curl_multi_info_read(driver.get(), &messagesLeft);
    // No message means that the loop ended early, by a stop or a failure of the driver.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), request);
    return result;
}

} // namespace

Transfer::Transfer(Order order)
    : _order(std::move(order)),
      _thread([this](const std::stop_token& stop) { _promise.set_value(perform(stop)); }) {}

std::optional<HttpResponse> Transfer::takeResponse() {
    // get empties the future, so neither this nor wait may be called once an answer has been
    // returned.
    if (_response.wait_for(0s) != std::future_status::ready) return std::nullopt;
    return _response.get();
}

HttpResponse Transfer::perform(const std::stop_token& stop) {
    Body body{.bytes = {}, .limit = _order.maxBytes};
    // Declared before request, so the list outlives the handle that points to it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(headersOf(_order),
                                                                              curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(),
                                                                      curl_easy_cleanup);
    configure(request.get(), _order, body);
    curl_easy_setopt(request.get(), CURLOPT_HTTPHEADER, headers.get());

    const CURLcode result = drive(request.get(), stop, [&] {
        _sent = infoOf<curl_off_t>(request.get(), CURLINFO_SIZE_UPLOAD_T);
        _received = body.bytes.size();
    });
    // Tested first, since append's refusal shows up in result as a mere write error.
    if (body.isTooLong) return {.networkError = "The answer is too long"};
    if (result != CURLE_OK) return {.networkError = curl_easy_strerror(result)};
    return {.status = static_cast<int>(infoOf<long>(request.get(), CURLINFO_RESPONSE_CODE)),
            .body = std::move(body.bytes)};
}

} // namespace engine
