#include "zarn/libs/data/data_log.h"

#include "engine/time/clock.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"

#include <fmt/core.h>

namespace Pondrel {
namespace {

constexpr auto filename = "pondrel.log";

} // namespace

void DataLog::write(std::string_view operation, std::string_view message) const {
    if (!isEnabled) return;
    const auto line = fmt::format("PondrelData: {}() - {}\n", operation, message);
    fmt::print("{}", line);
    Utilities::appendToFile(platform().clock().format("%b %d %X ") + line, filename);
}

void DataLog::clear() const {
    Utilities::deleteFile(filename);
}

} // namespace Pondrel
