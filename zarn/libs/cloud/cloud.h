#pragma once

#include "engine/base/duration.h"
#include "engine/base/json_fwd.h"
#include "engine/base/owner.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

namespace Pondrel {

/// Carries an exported game to the web service, and back by the ID that the service gives it.
/// Each transfer answers once, on a later tick, unless its owner has gone by then.
class Cloud {
public:
    struct Addresses {
        std::string upload{};
        std::string download{};
    };
    struct Params {
        Addresses apiUrl{};
        engine::Duration timeout = 30s;
    };

    /// Gets the game's ID, or nothing when the game was not stored.
    using OnUploaded = std::function<void(const std::optional<std::string>& id)>;
    /// Gets the record, or null when there is none to be had.
    using OnDownloaded = std::function<void(const engine::Json& record)>;
    using OnProgress = std::function<void(std::size_t bytesSoFar)>;

    bool isBusy() const { return _transfers > 0; }

    void init(Params params) { _params = std::move(params); }
    void setAPIUrl(Addresses addresses) { _params.apiUrl = std::move(addresses); }
    const Addresses& getAPIUrl() const { return _params.apiUrl; }

    void upload(const engine::Owner& owner, const engine::Json& record, OnUploaded onUploaded,
                OnProgress onProgress = {});
    /// White space in the ID is ignored.
    void download(const engine::Owner& owner, std::string_view id, OnDownloaded onDownloaded,
                  OnProgress onProgress = {});

private:
    void beginTransfer();
    void endTransfer(const engine::HttpResponse& reply);

    Params _params;
    int _transfers = 0;
    engine::Owner _owner;
};

Cloud& cloud();

} // namespace Pondrel
