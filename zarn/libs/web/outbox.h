#pragma once

#include "engine/base/duration.h"
#include "engine/base/json_fwd.h"
#include "engine/base/owner.h"

#include <deque>
#include <optional>
#include <string>

namespace Pondrel {

/// Reports on their way to the web service. Each waits in a file among the documents, from run to
/// run if need be, until the service says that it has stored it.
class Outbox {
public:
    /// The extension, dot included, tells this outbox's files from all others.
    explicit Outbox(std::string extension) : _extension(std::move(extension)) {}

    /// Where reports are posted; while it is empty they only wait.
    std::string address;
    engine::Duration timeout = 30s;
    bool printsReplies = false;

    /// False when the report could not be kept in a file; it is posted even so.
    bool send(const engine::Json& report);
    /// Posts the reports that earlier runs left, a few at a time.
    void resend();

private:
    bool canPost() const;
    void resendNext();
    void post(const std::optional<std::string>& filename, std::string body,
              engine::Callback onAnswered = {});

    std::string _extension;
    /// The files of earlier runs that have yet to be posted.
    std::deque<std::string> _backlog;
    engine::Owner _owner;
};

/// A report of the local date and time and of the system, for its sender to add to.
engine::Json newReport();
/// Copies the members of an object over those of the report.
void addToReport(engine::Json& report, const engine::Json& fields);

} // namespace Pondrel
