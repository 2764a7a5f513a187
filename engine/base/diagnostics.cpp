#include "engine/base/diagnostics.h"

#include "engine/base/log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>

namespace engine {
namespace {

/// The calls that led to the trap; those inside it have been unwound by now.
std::string stackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, decltype(&std::free)> names(
        backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int frame = 0; names && frame < count; ++frame) {
        trace += fmt::format("{}\n", names.get()[frame]);
    }
    return trace;
}

} // namespace

void Diagnostics::trap(const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown exception");
    }
}

void Diagnostics::report(const std::string& message) {
    ++_errorCount;
    logWarning("Unhandled error: {}", message);
    if (_isReporting) return; // A listener that fails is not told of its own failure.
    _isReporting = true;
    trap([&] { unhandledError.emit({message, stackTrace()}); });
    _isReporting = false;
}

void Diagnostics::reportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = _missing.insert(fmt::format("{} {}", kind, name));
    if (isNew) logWarning("Missing {}", *entry);
}

} // namespace engine
