#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LinkMatcher.h"
#include "platform/ui/RichText.h"

namespace platform {

// A text widget. With richText (the default) colour and size markup applies; with it off the text is
// shown exactly as written, which is how text from outside is shown. Measuring uses the font metrics
// (FontMetrics::Default unless set).
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    // One character placed by the text layout, in the widget's own space relative to the top-left of
    // its text block.
    struct Glyph {
        size_t byte;  // offset into ShownText()
        float x;
        float width;
        int line;
    };
    struct Line {
        size_t firstGlyph;
        size_t glyphEnd;
        float width;
        float top;  // distance from the block's top
        float height;
    };
    struct Layout {
        std::vector<Glyph> glyphs;
        std::vector<Line> lines;
        float width = 0;
        float height = 0;
    };
    // The stretches of a shown text that a link takes.
    using LinkFinder = std::function<std::vector<LinkMatcher::Span>(std::string_view text)>;
    struct Link {
        LinkFinder finder;
        Color color;
        std::function<void(const std::string& linkText)> onClick;
    };
    struct LinkSpan {
        size_t begin, end;  // byte offsets into ShownText()
        size_t link;        // index into the links
    };

    using Graphic::Graphic;
    explicit Text(std::string name, std::string text) : Graphic(std::move(name)), text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    int fontSize = 14;
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;
    // Multiplies the sizes of "<size=N>" markup: for formats whose sizes were written for a screen
    // narrower than the canvas.
    float markupSizeScale = 1;
    bool hasShadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowDistance{1, -1};
    const FontMetrics* metrics = nullptr;

    // The text as shown: markup resolved (or the text as written in plain mode and on malformed markup).
    const std::string& ShownText() const { return Parsed().shown; }
    const RichText& Parsed() const;
    // The shown text in styled runs, link colours applied.
    std::vector<TextRun> DisplayRuns() const;

    // Links: stretches of the shown text matching a pattern (see LinkMatcher) take the colour and
    // call onClick with the matched text when clicked.
    void AddLink(std::string pattern, Color color, std::function<void(const std::string&)> onClick);
    // The same with stretches found by the finder, for link shapes a pattern cannot state.
    void AddLink(LinkFinder finder, Color color, std::function<void(const std::string&)> onClick);
    void ClearLinks();
    std::vector<LinkSpan> LinkSpans() const;
    // Runs the link under a point of the widget's own space; false when there is none.
    bool ClickLinkAt(Vec2 local);

    // Lays the shown text out; a negative width does not wrap.
    Layout LayoutText(float wrapWidth) const;
    // Characters (code points, line breaks not counted) that fit in the rect as last laid out.
    size_t VisibleCharacterCount() const;
    size_t CharacterCount() const;
    float PreferredWidth() const;
    float PreferredHeight() const;

protected:
    LayoutSizes IntrinsicLayoutSizes(int axis) const override;

private:
    const FontMetrics& Metrics() const { return metrics ? *metrics : FontMetrics::Default(); }
    float WrapWidth() const;
    // The layout for a wrap width, kept while the text and its settings stay the same (layout groups
    // ask for sizes several times a pass).
    const Layout& CachedLayout(float wrapWidth) const;

    struct LayoutCache {
        bool valid = false;
        unsigned version = 0;
        float wrapWidth = 0;
        int fontSize = 0;
        float lineSpacing = 0;
        float markupSizeScale = 0;
        bool richText = false;
        const FontMetrics* metrics = nullptr;
        Layout layout;
    };

    std::string text_;
    std::vector<Link> links_;
    mutable RichText parsed_;
    mutable bool parsedValid_ = false;
    mutable bool parsedRich_ = true;
    unsigned version_ = 0;
    // [0] unwrapped, [1] wrapped.
    mutable LayoutCache layouts_[2];
};

}  // namespace platform
