/*
 * Takes http and https addresses apart with libcurl's URL parser, and percent-escapes text that is
 * to become one. Parse tests the scheme and looks for null bytes itself, then reads the parts
 * through PieceOf, which turns curl's error codes into an empty optional. Parse does no escaping
 * of its own.
 */
#include "engine/net/url.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/text.h"

namespace fw {
namespace {

std::optional<std::string> PieceOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
    const std::unique_ptr<char, void (*)(void*)> owner(text, &curl_free);
    return text;
}

// Works byte by byte, so "é" in UTF-8 becomes "%C3%A9".
std::string EscapeAllBut(std::string_view text, std::string_view keptPunctuation) {
    std::string escaped;
    for (const char c : text) {
        const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (isAlphanumeric || keptPunctuation.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", uint8_t(c));
    }
    return escaped;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& address) {
    // Lowered for the scheme test alone; curl gets the address as given, so the path keeps its
    // case.
    const std::string lowered = ToLower(address);
    if (!lowered.starts_with("http://") && !lowered.starts_with("https://")) return std::nullopt;
    // c_str() would end at the null, and curl would judge only the front part.
    if (address.find('\0') != std::string::npos) return std::nullopt;

    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), &curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;

    const auto host = PieceOf(url.get(), CURLUPART_HOST);
    const auto path = PieceOf(url.get(), CURLUPART_PATH, CURLU_URLDECODE);
    if (!host || !path) return std::nullopt;
    // A missing query is no failure. It stays escaped, or "%26" would turn into a separator.
    return Url{ToLower(*host), *path, PieceOf(url.get(), CURLUPART_QUERY).value_or("")};
}

std::string EscapeAddress(std::string_view address) {
    return EscapeAllBut(address, "-._~:/?#[]@!$&'()*+,;=%");
}

}  // namespace fw
