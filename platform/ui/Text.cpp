/*
 * Parses, measures and wraps a string and finds the links in it. Parsed turns the written text
 * into shown text and styled runs; LayoutText places the shown characters, and the size queries
 * and ClickLinkAt read its result through CachedLayout. Link spans, runs and glyphs all refer to
 * byte offsets in the shown text, which is what lets a clicked glyph be matched to a link. Parsing
 * and layout happen lazily in const methods and are kept in mutable members.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/text/Utf8.h"
#include "platform/ui/LineBreak.h"
#include "platform/ui/LinkMatcher.h"

namespace platform {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsedValid_ = false;
    // Outdates both cached layouts; the parse has its own flag above.
    ++version_;
    SetVerticesDirty();
}

const RichText& Text::Parsed() const {
    // richText is a public field with no setter, so a switch is noticed here by comparing it with
    // the mode last parsed.
    if (!parsedValid_ || parsedRich_ != richText) {
        parsed_ = richText ? RichText::Parse(text_) : RichText::Plain(text_);
        parsedValid_ = true;
        parsedRich_ = richText;
    }
    return parsed_;
}

void Text::AddLink(std::string pattern, Color color, std::function<void(const std::string&)> onClick) {
    LinkMatcher matcher(pattern);
    // The matcher is captured by value because the local one ends with this call while the finder
    // lives on in links_.
    AddLink([matcher](std::string_view text) { return matcher.FindAll(text); }, color, std::move(onClick));
}

void Text::AddLink(LinkFinder finder, Color color, std::function<void(const std::string&)> onClick) {
    links_.push_back({std::move(finder), color, std::move(onClick)});
    SetVerticesDirty();
}

void Text::ClearLinks() {
    links_.clear();
    SetVerticesDirty();
}

std::vector<Text::LinkSpan> Text::LinkSpans() const {
    std::vector<LinkSpan> spans;
    const std::string& shown = ShownText();
    for (size_t i = 0; i < links_.size(); ++i) {
        if (!links_[i].finder) continue;
        for (const auto& s : links_[i].finder(shown)) {
            // An earlier link keeps the characters it already took.
            const bool overlaps = std::any_of(spans.begin(), spans.end(), [&](const LinkSpan& o) {
                // Ends are exclusive, so spans 0 to 5 and 5 to 9 only touch and both stay.
                return s.begin < o.end && o.begin < s.end;
            });
            if (!overlaps) spans.push_back({s.begin, s.end, i});
        }
    }
    // Spans were gathered link by link; DisplayRuns needs them in text order because it only moves
    // forward.
    std::sort(spans.begin(), spans.end(),
              [](const LinkSpan& a, const LinkSpan& b) { return a.begin < b.begin; });
    return spans;
}

// Cuts each markup run at the link edges. A run 0 to 27 with a link at 6 to 23 becomes 0 to 6, 6
// to 23 in the link's colour, and 23 to 27. A link that crosses several runs is cut into one piece
// per run, so each piece keeps its own size.
std::vector<TextRun> Text::DisplayRuns() const {
    const auto spans = LinkSpans();
    std::vector<TextRun> out;
    for (const TextRun& run : Parsed().runs) {
        size_t pos = run.begin;
        for (const LinkSpan& span : spans) {
            if (span.end <= pos || span.begin >= run.end) continue;
            if (span.begin > pos) {
                TextRun before = run;
                before.begin = pos;
                before.end = span.begin;
                out.push_back(before);
            }
            TextRun linked = run;
            linked.begin = std::max(pos, span.begin);
            linked.end = std::min(run.end, span.end);
            linked.hasColor = true;
            linked.color = links_[span.link].color;
            out.push_back(linked);
            pos = linked.end;
        }
        if (pos < run.end) {
            TextRun rest = run;
            rest.begin = pos;
            out.push_back(rest);
        }
    }
    // A size of 0 stays 0 and still means the widget's own fontSize, which is not scaled.
    for (TextRun& run : out) run.size *= markupSizeScale;
    return out;
}

Text::Layout Text::LayoutText(float wrapWidth) const {
    const RichText& parsed = Parsed();
    const std::string& shown = parsed.shown;
    const FontMetrics& m = Metrics();
    Layout layout;
    layout.glyphs.reserve(shown.size());
    float x = 0;
    float lineSize = 0;
    size_t lineStart = 0;
    int line = 0;
    // Closes the current line at glyph index end and resets the pen for the next one. The width
    // stops at the last character that is not a space: "one two " at 10 per character measures 70,
    // not 80, so hanging spaces do not shift aligned text. A line without characters takes its
    // height from fontSize.
    auto finishLine = [&](size_t end) {
        const float size = lineSize > 0 ? lineSize : static_cast<float>(fontSize);
        const float height = m.LineHeight(size) * lineSpacing;
        float width = 0;
        for (size_t g = lineStart; g < end; ++g) {
            if (shown[layout.glyphs[g].byte] != ' ')
                width = std::max(width, layout.glyphs[g].x + layout.glyphs[g].width);
        }
        layout.lines.push_back({lineStart, end, width, layout.height, height});
        layout.width = std::max(layout.width, width);
        layout.height += height;
        lineStart = end;
        lineSize = 0;
        x = 0;
        ++line;
    };
    size_t run = 0;
    for (size_t pos = 0; pos < shown.size();) {
        // DecodeUtf8 moves pos on to the next character, so the start is kept for the glyph and
        // the run lookup.
        const size_t byte = pos;
        const char32_t cp = DecodeUtf8(shown, pos);
        while (run + 1 < parsed.runs.size() && parsed.runs[run].end <= byte) ++run;
        const float size = !parsed.runs.empty() && parsed.runs[run].size > 0
                               ? parsed.runs[run].size * markupSizeScale
                               : static_cast<float>(fontSize);
        if (cp == U'\n') {
            // A line break makes no glyph but still counts towards the height, so a blank line
            // inside size markup is as high as that markup.
            lineSize = std::max(lineSize, size);
            finishLine(layout.glyphs.size());
            continue;
        }
        const float advance = m.Advance(cp == InvalidCodePoint ? U'\uFFFD' : cp, size);
        // A space may hang past the edge; the next character then breaks after it.
        if (wrapWidth >= 0 && cp != U' ' && x + advance > wrapWidth + 1e-3f &&
            layout.glyphs.size() > lineStart) {
            // Break after the last space of the line when there is one, else before this character,
            // moved back while it would start a line with closing punctuation or end one with an
            // opening bracket (kept where no place on the line allows it).
            size_t breakAt = layout.glyphs.size();
            // Yields the index after the last space, or leaves breakAt at the glyph count when the
            // line has none.
            for (size_t g = layout.glyphs.size(); g > lineStart; --g) {
                if (shown[layout.glyphs[g - 1].byte] == ' ') {
                    breakAt = g;
                    break;
                }
            }
            // The index one past the last glyph stands for the character being placed, which is
            // not in the list yet.
            auto codeAt = [&](size_t g) {
                if (g == layout.glyphs.size()) return cp;
                size_t at = layout.glyphs[g].byte;
                return DecodeUtf8(shown, at);
            };
            auto allowed = [&](size_t g) { return !NoLineStart(codeAt(g)) && !NoLineEnd(codeAt(g - 1)); };
            // Stops one glyph after lineStart, so a line never ends up empty. If five kana fit and
            // a full stop follows, index 5 is refused and index 4 accepted, which takes the fifth
            // kana down with the stop.
            size_t ruled = breakAt;
            while (ruled > lineStart + 1 && !allowed(ruled)) --ruled;
            if (allowed(ruled)) breakAt = ruled;
            finishLine(breakAt);
            // Glyphs carried over start the new line.
            for (size_t g = breakAt; g < layout.glyphs.size(); ++g) {
                // finishLine has set x back to 0 and advanced line, so the carried glyphs are
                // placed again from the left edge.
                layout.glyphs[g].x = x;
                layout.glyphs[g].line = line;
                x += layout.glyphs[g].width;
            }
        }
        layout.glyphs.push_back({byte, x, advance, line});
        lineSize = std::max(lineSize, size);
        x += advance;
    }
    // Empty text still gets one line and thus a height, while a trailing line break adds no
    // further line.
    if (layout.glyphs.size() > lineStart || layout.lines.empty()) finishLine(layout.glyphs.size());
    return layout;
}

const Text::Layout& Text::CachedLayout(float wrapWidth) const {
    // Separate slots keep PreferredWidth, which never wraps, from evicting the wrapped layout that
    // PreferredHeight uses.
    LayoutCache& c = layouts_[wrapWidth < 0 ? 0 : 1];
    const FontMetrics* m = &Metrics();
    // Most of these settings are public fields that change without a call, so each is compared
    // with the value the layout was made from.
    if (!c.valid || c.version != version_ || c.wrapWidth != wrapWidth || c.fontSize != fontSize ||
        c.lineSpacing != lineSpacing || c.markupSizeScale != markupSizeScale || c.richText != richText ||
        c.metrics != m) {
        Layout fresh = LayoutText(wrapWidth);
        c = {true,     version_, wrapWidth,       fontSize, lineSpacing, markupSizeScale,
             richText, m,        std::move(fresh)};
    }
    return c.layout;
}

float Text::WrapWidth() const {
    return horizontalOverflow == HorizontalOverflow::Wrap ? LaidRect().width : -1;
}

size_t Text::CharacterCount() const {
    return CachedLayout(-1).glyphs.size();
}

size_t Text::VisibleCharacterCount() const {
    const Layout& layout = CachedLayout(WrapWidth());
    if (verticalOverflow == VerticalOverflow::Overflow) return layout.glyphs.size();
    size_t count = 0;
    for (const Line& l : layout.lines) {
        // Counts whole lines only; the small tolerance keeps rounding from dropping a line that
        // fits exactly.
        if (l.top + l.height > LaidRect().height + 1e-3f) break;
        count = l.glyphEnd;
    }
    return count;
}

float Text::PreferredWidth() const {
    return CachedLayout(-1).width;
}

float Text::PreferredHeight() const {
    return CachedLayout(WrapWidth()).height;
}

LayoutSizes Text::IntrinsicLayoutSizes(int axis) const {
    return {0, axis == 0 ? PreferredWidth() : PreferredHeight(), -1};
}

bool Text::ClickLinkAt(Vec2 local) {
    if (links_.empty()) return false;
    const Rect2& rect = LaidRect();
    // A copy: the link's handler may change the text and so the cached layout.
    const Layout layout = CachedLayout(WrapWidth());
    // The enum value is read as row times 3 plus column: 4 gives column 1 and row 1, so 0.5 on
    // both axes, which is centred. The row relies on the integer division happening before the
    // multiplication.
    const float alignX = static_cast<int>(alignment) % 3 * 0.5f;
    const float alignY = static_cast<int>(alignment) / 3 * 0.5f;
    const float blockTop = rect.YMax() - (rect.height - layout.height) * alignY;
    // Local y grows upwards while line tops are measured downwards from the top of the block.
    const float down = blockTop - local.y;
    for (const Line& l : layout.lines) {
        if (down < l.top || down > l.top + l.height) continue;
        const float left = rect.x + (rect.width - l.width) * alignX;
        for (size_t g = l.firstGlyph; g < l.glyphEnd; ++g) {
            const Glyph& glyph = layout.glyphs[g];
            if (local.x < left + glyph.x || local.x > left + glyph.x + glyph.width) continue;
            for (const LinkSpan& span : LinkSpans()) {
                if (glyph.byte < span.begin || glyph.byte >= span.end) continue;
                // Copy what the handler needs: it may change or destroy this text.
                const auto onClick = links_[span.link].onClick;
                const std::string linkText = ShownText().substr(span.begin, span.end - span.begin);
                // A link without a handler still counts as hit, so the result is true either way.
                if (onClick) onClick(linkText);
                return true;
            }
            return false;
        }
    }
    return false;
}

}  // namespace platform
