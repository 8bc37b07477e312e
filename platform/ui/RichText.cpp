/*
 * Splits marked-up text into the characters to show and the style runs over them, in one pass with
 * a stack of open styles. ReadTag classifies what stands at a '<', and Parse closes the current
 * run before it pushes or pops a style. On malformed markup Parse drops its partial result and
 * returns the whole input through Plain, with the malformed flag set.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace platform {

namespace {

// None means an ordinary '<' to be shown; Bad means a known tag with an unusable value or no end,
// which spoils the whole text.
enum class Tag { None, Color, Size, CloseColor, CloseSize, Bad };

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexColor(std::string_view v, Color& out) {
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    uint32_t bits = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        const int d = HexDigit(v[i]);
        if (d < 0) return false;
        bits = (bits << 4) | static_cast<uint32_t>(d);
    }
    // Six digits get full alpha: "#FF8000" becomes 0xFF8000FF.
    if (v.size() == 7) bits = (bits << 8) | 0xff;
    out = Color::FromRgba32(bits);
    return true;
}

bool ParseSize(std::string_view v, float& out) {
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must fill the whole value, so "12px" fails, as do 0, negative sizes and sizes
    // above 10000.
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0 || n > 10000) return false;
    out = static_cast<float>(n);
    return true;
}

// Reads a tag at text[pos] == '<'. length is set for every kind but None.
Tag ReadTag(std::string_view text, size_t pos, size_t& length, Color& color, float& size) {
    const size_t close = text.find('>', pos);
    auto starts = [&](std::string_view prefix) { return text.compare(pos, prefix.size(), prefix) == 0; };
    if (starts("</color>")) {
        length = 8;
        return Tag::CloseColor;
    }
    if (starts("</size>")) {
        length = 7;
        return Tag::CloseSize;
    }
    const bool isColor = starts("<color=");
    const bool isSize = starts("<size=");
    if (!isColor && !isSize) return Tag::None;
    if (close == std::string_view::npos) return Tag::Bad;
    // The prefixes up to and including '=' are 7 and 6 characters long.
    const size_t valueStart = pos + (isColor ? 7 : 6);
    const std::string_view value = text.substr(valueStart, close - valueStart);
    length = close - pos + 1;
    if (isColor) return ParseHexColor(value, color) ? Tag::Color : Tag::Bad;
    return ParseSize(value, size) ? Tag::Size : Tag::Bad;
}

// An entry holds the complete style in force, not just its own change, so popping it brings back
// the outer style. The tag records what opened it.
struct Style {
    Tag tag;
    bool hasColor;
    Color color;
    float size;
};

}  // namespace

RichText RichText::Plain(std::string_view text) {
    RichText r;
    r.shown = std::string(text);
    r.runs.push_back({0, r.shown.size(), false, {}, 0});
    return r;
}

RichText RichText::Parse(std::string_view text) {
    RichText r;
    // The base entry's tag matches no closing tag, so a stray one counts as malformed and the
    // stack cannot run empty.
    std::vector<Style> stack{{Tag::None, false, {}, 0}};
    size_t runStart = 0;
    // Must run before the stack changes, since it styles the pending text with the top entry.
    // Adjacent tags leave no text between them and add no run.
    auto closeRun = [&] {
        if (r.shown.size() > runStart) {
            const Style& s = stack.back();
            r.runs.push_back({runStart, r.shown.size(), s.hasColor, s.color, s.size});
        }
        runStart = r.shown.size();
    };
    for (size_t pos = 0; pos < text.size();) {
        if (text[pos] != '<') {
            r.shown.push_back(text[pos++]);
            continue;
        }
        // Comes before ReadTag so that tags inside the pair stay plain characters. They join the
        // current run, as the style does not change.
        if (text.compare(pos, 9, "<noparse>") == 0) {
            const size_t end = text.find("</noparse>", pos + 9);
            if (end == std::string_view::npos) {
                RichText plain = Plain(text);
                plain.malformed = true;
                return plain;
            }
            r.shown.append(text.substr(pos + 9, end - pos - 9));
            pos = end + 10;
            continue;
        }
        size_t length = 0;
        Color color;
        float size = 0;
        const Tag tag = ReadTag(text, pos, length, color, size);
        if (tag == Tag::None) {
            r.shown.push_back(text[pos++]);
            continue;
        }
        const bool closes = tag == Tag::CloseColor || tag == Tag::CloseSize;
        const Tag opener = tag == Tag::CloseColor ? Tag::Color : Tag::Size;
        if (tag == Tag::Bad || (closes && stack.back().tag != opener)) {
            RichText plain = Plain(text);
            plain.malformed = true;
            return plain;
        }
        closeRun();
        if (closes) {
            stack.pop_back();
        } else {
            // Copying the outer style lets a size inside a colour keep that colour.
            Style next = stack.back();
            next.tag = tag;
            if (tag == Tag::Color) {
                next.hasColor = true;
                next.color = color;
            } else {
                next.size = size;
            }
            stack.push_back(next);
        }
        pos += length;
    }
    if (stack.size() > 1) {
        RichText plain = Plain(text);
        plain.malformed = true;
        return plain;
    }
    closeRun();
    return r;
}

// Wrapping the '<' characters one by one, rather than the whole text, means that a closing noparse
// tag in the input cannot end the protection early: its own '<' is already wrapped.
std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            out += "<noparse><</noparse>";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace platform
