/*
 * Turns an incoming link into a pending invitation and hands it over once. OnOpenUrl has
 * ParseQuery take the query apart, keeps the entries whose key is listed in keys, and stores the
 * two invitation fields in schemeData. When both fields are empty, GetSchemeData sends the
 * recorded launch link down the same path, then copies the fields out and resets them. A link with
 * an accepted key is cleared from LaunchLink, so a later call does not read it again.
 */
#include "core/SchemeManager.h"

#include <algorithm>
#include <cctype>

#include "platform/services/LaunchLink.h"

namespace morvane {
namespace {

// Gives 0 to 15, or -1 for any other character, by which Unescape tells a broken escape from a
// valid one.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent escapes decoded and "+" as a space; a broken escape stays as it is.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A URI starts with a scheme ([A-Za-z][A-Za-z0-9+.-]*) and a colon, and holds no white space or control
// characters.
bool IsUri(const std::string& url) {
    // The first colon has to end the scheme: "open?x=a:b" fails below because of the "?" before
    // it.
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '.' && c != '-') return false;
    }
    // Without the cast, UTF-8 bytes from 0x80 up could be negative and count as control
    // characters.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

// Keeps empty pieces, so joining the result with the separator gives the text back: "a,,b" gives
// "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

std::optional<std::map<std::string, std::vector<std::string>>> SchemeManager::ParseQuery(
    const std::string& url) {
    if (!IsUri(url)) return std::nullopt;
    std::map<std::string, std::vector<std::string>> result;
    const size_t q = url.find('?');
    if (q == std::string::npos) return result;
    std::string query =
        url.substr(q, url.find('#', q) == std::string::npos ? std::string::npos : url.find('#', q) - q);
    if (query.empty()) return result;
    bool first = true;
    for (const std::string& part : Split(query, '&')) {
        const size_t eq = part.find('=');
        if (eq == std::string::npos) {
            first = false;
            continue;
        }
        std::string key = Unescape(part.substr(0, eq));
        // The query text still starts with its "?", so the first key reads "?inviteUserId" until
        // the mark is removed.
        if (first) std::erase(key, '?');
        first = false;
        const size_t second = part.find('=', eq + 1);
        const std::string value =
            Unescape(part.substr(eq + 1, second == std::string::npos ? std::string::npos : second - eq - 1));
        // Splitting follows decoding, so "%2C" separates pieces just like a plain comma. A
        // repeated key adds to its list: "k=1&k=2" gives the same pieces as "k=1,2".
        for (const std::string& piece : Split(value, ',')) result[key].push_back(piece);
    }
    return result;
}

void SchemeManager::OnOpenUrl(const std::string& url) {
    if (url.empty()) return;
    auto query = ParseQuery(url);
    if (!query) return;
    std::map<std::string, std::string> accepted;
    for (const auto& [key, pieces] : *query) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        std::string joined;
        for (size_t i = 0; i < pieces.size(); ++i) joined += (i ? "," : "") + pieces[i];
        accepted[key] = joined;
    }
    if (accepted.empty()) return;
    // A field changes only when the link names its key, so a link with one key leaves the other
    // pending value alone.
    if (auto it = accepted.find("inviteUserId"); it != accepted.end()) schemeData.userId = it->second;
    if (auto it = accepted.find("inviteTransactionId"); it != accepted.end())
        schemeData.transactionId = it->second;
    platform::LaunchLink::clearUrl();
}

void SchemeManager::GetSchemeData(std::string& userId, std::string& transactionId) {
    if (schemeData.userId.empty() && schemeData.transactionId.empty()) {
        const std::string url = platform::LaunchLink::getUrl();
        if (!url.empty()) OnOpenUrl(url);
    }
    userId = schemeData.userId;
    transactionId = schemeData.transactionId;
    schemeData = SchemeData{};
}

}  // namespace morvane
