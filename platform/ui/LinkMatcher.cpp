/*
 * Finds link spans with a Knuth-Morris-Pratt scan: the constructor prepares the fallback table
 * that FindAll uses to avoid rereading text.
 */
#include "platform/ui/LinkMatcher.h"

namespace platform {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

LinkMatcher::LinkMatcher(std::string_view pattern) {
    // Only a final '*' is special. A pattern of just "*" leaves an empty literal, which matches
    // nothing.
    if (!pattern.empty() && pattern.back() == '*') {
        run_ = true;
        pattern.remove_suffix(1);
    }
    literal_ = std::string(pattern);
    fail_.assign(literal_.size(), 0);
    for (size_t i = 1, k = 0; i < literal_.size(); ++i) {
        while (k > 0 && literal_[i] != literal_[k]) k = fail_[k - 1];
        if (literal_[i] == literal_[k]) ++k;
        // Length of the longest proper prefix that also ends at i: "aab" gives 0, 1, 0.
        fail_[i] = k;
    }
}

std::vector<LinkMatcher::Span> LinkMatcher::FindAll(std::string_view text) const {
    std::vector<Span> out;
    if (literal_.empty()) return out;
    size_t k = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != literal_[k]) k = fail_[k - 1];
        if (text[i] == literal_[k]) ++k;
        if (k < literal_.size()) continue;
        const size_t begin = i + 1 - literal_.size();
        size_t end = i + 1;
        if (run_) {
            while (end < text.size() && !IsSpace(text[end])) ++end;
        }
        out.push_back({begin, end});
        // Continue after the match; the run is consumed, so the scan stays one pass.
        i = end - 1;
        // Starting afresh prevents overlaps: "aa" in "aaa" yields one span, 0 to 2.
        k = 0;
    }
    return out;
}

}  // namespace platform
