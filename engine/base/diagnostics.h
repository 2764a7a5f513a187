#pragma once

#include "engine/base/signal.h"

#include <set>
#include <string>
#include <string_view>

namespace engine {

/// An exception that escaped a callback.
struct UnhandledError {
    std::string message;
    std::string stackTrace;
};

/// Keeps track of what went wrong without stopping the program, so that tests can still fail on it.
class Diagnostics final : public ErrorTrap {
public:
    /// Runs the callback. An exception that escapes it is logged and sent to `unhandledError`.
    void trap(const Callback& callback) override;
    int errorCount() const { return _errorCount; }

    /// Notes, and logs once, something that was asked for and is not there: ("sound", "door-open").
    void reportMissing(std::string_view kind, std::string_view name);
    /// Everything reported so far, each as "kind name".
    const std::set<std::string>& missing() const { return _missing; }

    Signal<UnhandledError> unhandledError;

private:
    void report(const std::string& message);

    std::set<std::string> _missing;
    int _errorCount = 0;
    bool _isReporting = false;
};

} // namespace engine
