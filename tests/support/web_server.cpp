/*
 * Runs an HTTP server on a thread of its own and answers each path by the responder that the test
 * has stored for it. GET and POST requests come to State::respond(), which records them and looks
 * up the responder under the mutex, then calls it unlocked. The public methods that set up a path
 * each store a different kind of responder, replacing the one it had. The mutex guards the two
 * lists that the test and the server share.
 */
#include "tests/support/web_server.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace test {
namespace {

using Responder = std::function<void(const WebRequest&, httplib::Response&)>;

// A parameter that the query repeats keeps one value only, as the map holds each name once.
WebRequest describe(const httplib::Request& request) {
    return {.method = request.method,
            .path = request.path,
            .target = request.target,
            .query = {request.params.begin(), request.params.end()},
            .contentType = request.get_header_value("Content-Type"),
            .body = request.body};
}

} // namespace

struct WebServer::State {
    void set(const std::string& path, Responder responder) {
        const std::scoped_lock lock(mutex);
        responders[path] = std::move(responder);
    }

    void respond(const WebRequest& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // An unknown path gets an empty responder here, which leads to the 404. The copy is called
        // without the lock, so one that hangs holds up neither set() nor requests().
        const Responder responder = responders[request.path];
        lock.unlock();
        if (responder) {
            responder(request, response);
        } else {
            response.status = 404;
        }
    }

    std::mutex mutex;
    std::map<std::string, Responder> responders;
    std::vector<WebRequest> requests;
    std::promise<void> closing;
    httplib::Server server;
    int port = 0;
    std::shared_future<void> closed = closing.get_future();
    // Declared last and so destroyed first: it joins while the server and the mutex that it uses
    // still exist.
    std::jthread thread;
};

WebServer::WebServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    const auto respond = [&state](const httplib::Request& request, httplib::Response& response) {
        state.respond(describe(request), response);
    };
    // One request per connection, so an idle client does not keep a worker waiting for its next
    // one.
    state.server.Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("cannot listen on the loopback network");
    state.thread = std::jthread([&state] { state.server.listen_after_bind(); });
    // A server that has not begun to run cannot be stopped.
    while (!state.server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // The responders from hang() wait for this. Until it is set their workers cannot end, and
    // joining the server's thread would never return.
    _state->closing.set_value();
    _state->server.stop();
}

std::string WebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

std::string WebServer::refusingUrl(const std::string& path) {
    return "http://127.0.0.1:1" + path;
}

void WebServer::answer(const std::string& path, std::string body, int status) {
    handle(path, [reply = WebReply{std::move(body), status}](const WebRequest&) { return reply; });
}

void WebServer::handle(const std::string& path,
                       std::function<WebReply(const WebRequest&)> handler) {
    _state->set(path, [handler = std::move(handler)](const WebRequest& request, auto& response) {
        const WebReply reply = handler(request);
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    });
}

void WebServer::hang(const std::string& path) {
    _state->set(path, [closed = _state->closed](auto&, auto&) { closed.wait(); });
}

void WebServer::talkRubbish(const std::string& path) {
    _state->set(path, [](auto&, httplib::Response& response) {
        constexpr std::size_t promised = 100'000;
        response.set_content_provider(promised, "text/plain", [](auto, auto, auto& sink) {
            constexpr std::string_view noise = "{\"\xff\xfe\x01 <html>";
            sink.write(noise.data(), noise.size());
            // False makes httplib give up the transfer, with 12 bytes sent of the 100,000
            // promised.
            return false;
        });
    });
}

std::vector<WebRequest> WebServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

} // namespace test
