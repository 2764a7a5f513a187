/*
 * Uses libcurl's URL parser to find the host of an http or https address, and gives nothing for
 * other strings.
 */
#include "engine/net/web_address.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

std::string partOf(CURLU* address, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(address, part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

} // namespace

std::optional<std::string> hostOfWebAddress(const std::string& url) {
    // c_str would end at the null character, and only part of the string would be checked.
    if (url.find('\0') != std::string::npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address(curl_url(), curl_url_cleanup);
    // With no flags, an address that lacks a scheme is refused, not guessed at.
    if (curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::string scheme = partOf(address.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return partOf(address.get(), CURLUPART_HOST);
}

} // namespace engine
