#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest in lower-case hexadecimal.
std::string md5(std::string_view bytes);

std::string encodeBase64(std::string_view bytes);
/// White space is passed over; nothing when the rest is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace engine
