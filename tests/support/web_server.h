#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct WebRequest {
    std::string method{};
    std::string path{};
    /// The path with its query, as it was sent.
    std::string target{};
    std::map<std::string, std::string> query{};
    std::string contentType{};
    std::string body{};
};

struct WebReply {
    std::string body{};
    int status = 200;
    std::map<std::string, std::string> headers{};
};

/// Stands in for a web service, on a free loopback port. A path that it has not been told about
/// answers 404.
class WebServer {
public:
    WebServer();
    ~WebServer();

    /// "http://127.0.0.1:port" followed by the path.
    std::string url(const std::string& path = {}) const;
    /// An address at which connections are refused.
    static std::string refusingUrl(const std::string& path = {});

    void answer(const std::string& path, std::string body, int status = 200);
    /// The handler runs on the server's thread.
    void handle(const std::string& path, std::function<WebReply(const WebRequest&)> handler);
    /// Never answers, for as long as the server lives.
    void hang(const std::string& path);
    /// Promises a long answer, sends a few bytes of noise and hangs up.
    void talkRubbish(const std::string& path);

    /// Everything received so far, in order.
    std::vector<WebRequest> requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace test
