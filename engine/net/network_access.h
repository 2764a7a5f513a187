#pragma once

namespace engine {

/// Which hosts can be reached. A request to any other fails at the next tick.
enum class NetworkAccess { None, Loopback, Internet };

} // namespace engine
