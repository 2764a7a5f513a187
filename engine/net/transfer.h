#pragma once

#include "engine/net/http.h"

#include <atomic>
#include <future>
#include <thread>

namespace engine {

/// One request, made on a thread of its own. Destroying it abandons the request.
class Transfer {
public:
    struct Upload {
        std::string contentType{};
        std::string body{};
    };

    struct Order {
        std::string url{};
        /// Makes the request a POST.
        std::optional<Upload> upload{};
        Duration timeout{};
        std::size_t maxBytes = 0;
        /// Without the Internet, no proxy is used and no redirection followed.
        bool hasInternet = false;
    };

    explicit Transfer(Order order);

    HttpProgress progress() const { return {_sent, _received}; }
    void wait() const { _response.wait(); }
    /// The answer, once; nothing while there is none yet.
    std::optional<HttpResponse> takeResponse();

private:
    HttpResponse perform(const std::stop_token& stop);

    const Order _order;
    std::atomic<std::int64_t> _sent = 0;
    std::atomic<std::int64_t> _received = 0;
    std::promise<HttpResponse> _promise;
    std::future<HttpResponse> _response = _promise.get_future();
    std::jthread _thread;
};

} // namespace engine
