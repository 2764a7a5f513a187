#pragma once

#include "engine/base/diagnostics.h"
#include "zarn/libs/web/outbox.h"

namespace Pondrel {

/// Turns each exception that escapes a callback into a report for the web service and an entry in
/// a text log, while the game goes on.
class Error {
public:
    /// Gives an object whose members are added to the report.
    using Context = std::function<engine::Json(const engine::UnhandledError&)>;
    using Listener = std::function<void(const engine::Json& report, const engine::UnhandledError&)>;

    struct Params {
        std::string apiUrl{};
        Context onError{};
        /// Nothing is written, and so nothing is sent.
        bool disableFileWriting = false;
        engine::Duration timeout = 30s;
    };

    /// Starts listening, and posts the reports that earlier runs could not deliver.
    void init(Params params);
    /// Stops listening.
    void destroy() { _owner.cancelAll(); }

    void setAPIUrl(std::string address) { _outbox.address = std::move(address); }
    const std::string& getAPIUrl() const { return _outbox.address; }
    void setCallback(Context context) { _context = std::move(context); }
    const Context& getCallback() const { return _context; }
    void addEventListener(const engine::Owner& owner, Listener listener);

    /// Always answers true: the error counts as handled.
    bool unhandledError(const engine::UnhandledError& failure);
    /// Adds a text to "pondrel.pondrelError".
    void log(std::string_view text);

private:
    engine::Json reportOn(const engine::UnhandledError& failure) const;
    bool isRepeat(const engine::UnhandledError& failure);

    Outbox _outbox{".error"};
    Context _context;
    engine::Signal<engine::Json, engine::UnhandledError> _reported;
    bool _isWritingDisabled = false;
    std::int64_t _latestSecond = 0;
    std::set<std::string> _seenInThatSecond;
    engine::Owner _owner;
};

Error& error();

} // namespace Pondrel
