/*
 * Wraps OpenSSL's MD5 and Base64 block functions for use with standard strings. Both Base64
 * directions size the output up front and then trim it, and decoding checks the padding itself
 * before calling the library.
 */
#include "engine/base/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool isBase64Digit(unsigned char letter) {
    return std::isalnum(letter) || letter == '+' || letter == '/';
}

} // namespace

std::string md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The format applies to each byte, so 10 is written as 0a and the text always has 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string encodeBase64(std::string_view bytes) {
    // 4 bytes need 8 digits: (4 + 2) / 3 * 4 + 1 makes 9. The library returns 8, without its
    // terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0'); // With room for a terminator.
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), bytes.size()));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
    // The library takes padding anywhere, and decodes it as zeros.
    const auto padding = std::ranges::find_if_not(digits, isBase64Digit);
    // Everything from the first character that is not a digit. It must be empty, "=" or "==", so
    // "ab=c" is refused for its tail "=c".
    const std::string_view tail(padding, digits.end());
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(tail)) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(bytesOf(bytes), bytesOf(digits), digits.size()) < 0) return std::nullopt;
    // Padding was decoded as zero bytes: "TQ==" gives three, and dropping two leaves "M".
    bytes.resize(bytes.size() - tail.size());
    return bytes;
}

} // namespace engine
