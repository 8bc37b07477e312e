#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Finds the stretches of a text that a link pattern marks. A pattern is literal text, optionally
// ending in '*', which stands for the run of characters up to the next white space ("https://*").
// Matches do not overlap and are found left to right in one pass over the text (time linear in the
// lengths of text and pattern, whatever they contain).
class LinkMatcher {
public:
    struct Span {
        size_t begin;
        size_t end;
    };

    explicit LinkMatcher(std::string_view pattern);

    std::vector<Span> FindAll(std::string_view text) const;
    bool IsValid() const { return !literal_.empty(); }

private:
    std::string literal_;
    bool run_ = false;
    // KMP failure function of literal_.
    std::vector<size_t> fail_;
};

}  // namespace platform
