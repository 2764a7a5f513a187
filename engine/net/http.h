#pragma once

#include "engine/base/duration.h"
#include "engine/base/owner.h"
#include "engine/files/file_path.h"
#include "engine/net/network_access.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class ErrorTrap;
class Files;

struct HttpResponse {
    /// Why no whole answer arrived; nothing when one did, whatever its status.
    std::optional<std::string> networkError{};
    int status = 0;
    std::string body{};

    /// An answer arrived with a status from 200 to 299.
    bool isSuccess() const { return !networkError && status >= 200 && status < 300; }
};

/// Bytes so far in each direction.
struct HttpProgress {
    std::int64_t sent = 0;
    std::int64_t received = 0;

    friend bool operator==(HttpProgress, HttpProgress) = default;
};

struct HttpOptions {
    /// For the whole request, in real time.
    Duration timeout = 30s;
    /// A longer answer is a network error.
    std::size_t maxBytes = 32 << 20;
    std::function<void(const HttpProgress&)> onProgress{};
};

/// Requests over http and https, with certificates verified. They run off the main thread and
/// answer on it, in a later tick; a request is abandoned when its owner goes.
class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    Http(NetworkAccess access, Files& files, ErrorTrap& trap);
    ~Http();

    void get(const Owner& owner, std::string url, Listener listener, HttpOptions options = {});
    void post(const Owner& owner, std::string url, std::string contentType, std::string body,
              Listener listener, HttpOptions options = {});
    /// A file that cannot be read is a network error.
    void postFile(const Owner& owner, std::string url, std::string contentType,
                  const FilePath& file, Listener listener, HttpOptions options = {});
    /// Replaces the file only on success. A file that cannot be written is a network error.
    void download(const Owner& owner, std::string url, FilePath file, Listener listener,
                  HttpOptions options = {});

    /// Percent-encodes a value for the query of an address.
    static std::string escape(std::string_view value);

    /// Whether any request has yet to answer.
    bool isBusy() const { return !_requests.empty(); }
    /// How many requests have been made, to any address or none.
    int requestCount() const { return _requestCount; }
    /// Blocks until every request has its answer, which the next tick delivers. A virtual clock
    /// would otherwise run far ahead of the network.
    void waitForAnswers();
    /// Sends progress and answers.
    void update();

private:
    struct Request;

    Request& add(const Owner& owner, Listener listener, HttpOptions options);

    NetworkAccess _access;
    Files& _files;
    ErrorTrap& _trap;
    std::vector<std::shared_ptr<Request>> _requests;
    int _requestCount = 0;
};

} // namespace engine
