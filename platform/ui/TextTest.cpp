#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/LinkMatcher.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestHelpers.h"

namespace platform {
namespace {

using testing::UiHarness;

// Runs written as "text|size|RRGGBBAA" (size 0 and colour "-" for the widget's own).
std::vector<std::string> Describe(const RichText& r) {
    std::vector<std::string> out;
    for (const TextRun& run : r.runs) {
        char color[16] = "-";
        if (run.hasColor) {
            // Adding 0.5 rounds to the nearest byte, so 0x80 stored as 128/255 does not come back
            // as 7F through truncation.
            std::snprintf(color, sizeof color, "%02X%02X%02X%02X", static_cast<int>(run.color.r * 255 + 0.5f),
                          static_cast<int>(run.color.g * 255 + 0.5f),
                          static_cast<int>(run.color.b * 255 + 0.5f),
                          static_cast<int>(run.color.a * 255 + 0.5f));
        }
        out.push_back(r.shown.substr(run.begin, run.end - run.begin) + "|" +
                      std::to_string(static_cast<int>(run.size)) + "|" + color);
    }
    return out;
}

// Pins both outcomes of a parse: good markup vanishes into runs, and one bad tag anywhere brings
// the whole text back as written, in a single unstyled run with malformed set. Unknown tags and a
// lone "<" are ordinary text, not errors. Empty text has no runs at all.
TEST(RichTextMarkup, ParsesNestedAndFallsBackToPlainOnMalformed) {
    struct Case {
        const char* markup;
        const char* shown;
        bool malformed;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"plain", "plain", false, {"plain|0|-"}},
        {"<color=#ff0000>12</color> / 30", "12 / 30", false, {"12|0|FF0000FF", " / 30|0|-"}},
        {"<size=28>9.</size><size=20>5</size>", "9.5", false, {"9.|28|-", "5|20|-"}},
        {"a<color=#00FF0080>b<size=10>c</size>d</color>e",
         "abcde",
         false,
         {"a|0|-", "b|0|00FF0080", "c|10|00FF0080", "d|0|00FF0080", "e|0|-"}},
        {"1 < 2 and <b>bold</b>",
         "1 < 2 and <b>bold</b>",
         false,
         {"1 < 2 and <b>bold</b>|0|-"}},  // not our tags
        {"<noparse><color=#FF0000></noparse>x", "<color=#FF0000>x", false, {"<color=#FF0000>x|0|-"}},
        // Malformed: shown exactly as written.
        {"<color=#FF0000>open", "<color=#FF0000>open", true, {"<color=#FF0000>open|0|-"}},
        {"close</color>", "close</color>", true, {"close</color>|0|-"}},
        {"<color=#F00>short</color>", "<color=#F00>short</color>", true, {"<color=#F00>short</color>|0|-"}},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>", true, {"<color=#GG0000>x</color>|0|-"}},
        {"<size=>x</size>", "<size=>x</size>", true, {"<size=>x</size>|0|-"}},
        {"<size=-3>x</size>", "<size=-3>x</size>", true, {"<size=-3>x</size>|0|-"}},
        {"<color=#FF0000><size=9>x</color></size>",
         "<color=#FF0000><size=9>x</color></size>",
         true,
         {"<color=#FF0000><size=9>x</color></size>|0|-"}},
        {"<color=#FF0000", "<color=#FF0000", true, {"<color=#FF0000|0|-"}},
        {"", "", false, {}},
    };
    for (const Case& c : cases) {
        const RichText r = RichText::Parse(c.markup);
        EXPECT_EQ(r.shown, c.shown) << c.markup;
        EXPECT_EQ(r.malformed, c.malformed) << c.markup;
        EXPECT_EQ(Describe(r), c.runs) << c.markup;
    }
}

TEST(RichTextMarkup, EscapedOutsideTextShowsAsWritten) {
    // Unescaped, the closing colour tag in this name would end the colour wrapped around it below,
    // and the noparse tag would swallow the rest.
    const std::string name = "<size=200>big</size></color><noparse>";
    const RichText r = RichText::Parse("<color=#FFFFFF>" + EscapeMarkup(name) + "</color>");
    EXPECT_FALSE(r.malformed);
    EXPECT_EQ(r.shown, name);
    // A single coloured run of size 0 shows that none of the name's own tags took effect.
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_TRUE(r.runs[0].hasColor);
    EXPECT_EQ(r.runs[0].size, 0);

    UiHarness h;
    auto* text = h.AddCanvas()->AddChild<Text>("T", "<color=#FF0000>red</color>");
    EXPECT_EQ(text->ShownText(), "red");
    // Only the field changes, with no SetText, so this also covers Parsed noticing the switch.
    text->richText = false;  // the plain mode for text from outside
    EXPECT_EQ(text->ShownText(), "<color=#FF0000>red</color>");
    EXPECT_EQ(h.FindText("<color=#FF0000>red</color>"), text);
}

TEST(TextLinks, MatchesStayLinearOnLongTexts) {
    // A text that makes a naive matcher compare the whole pattern at every position.
    const std::string pattern(4000, 'a');
    std::string text(2000000, 'a');
    // Splits the text into 1000000 and 999999 characters, which hold 250 and 249 whole patterns:
    // 499 matches, as expected below.
    text[1000000] = ' ';
    // The text has no "b", so each attempt can fail only at the very end of the pattern.
    const auto spans = LinkMatcher(pattern + "b").FindAll(text);
    EXPECT_TRUE(spans.empty());
    const auto runs = LinkMatcher(pattern).FindAll(text);
    EXPECT_EQ(runs.size(), 2 * (1000000 / 4000) - 1);  // non-overlapping, each side of the space

    // The star runs up to a space or the end of the text. The first match takes 23 characters from
    // 4 to 27; the second starts at 32 and includes the final full stop, hence 50.
    const auto urls = LinkMatcher("https://*").FindAll("see https://a.example/x?y=1 and https://b.example.");
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0].begin, 4u);
    EXPECT_EQ(urls[0].end, 27u);
    EXPECT_EQ(urls[1].end, 50u);
    EXPECT_TRUE(LinkMatcher("*").FindAll("anything").empty());  // a pattern needs literal text
}

TEST(TextLinks, ClickingALinkRunsItsAction) {
    UiHarness h;
    auto* canvas = h.AddCanvas();
    auto* button = canvas->AddChild<Button>("Button");
    Place(*button, 0, 0, 400, 100);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // 20 px per character at font size 40: "go to https://x.example now"
    auto* text = button->AddChild<Text>("Label", "go to https://x.example now");
    Stretch(*text);
    text->fontSize = 40;
    // The label is 27 characters, or 540 wide, in a button of 400; without wrapping it stays on
    // one line and the positions below hold.
    text->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    std::vector<std::string> opened;
    text->AddLink("https://*", {0, 0, 1, 1}, [&](const std::string& url) { opened.push_back(url); });
    h.Step();
    // The link's characters take the link colour.
    const auto runs = text->DisplayRuns();
    // Text before the link, the link itself, and the text after it.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(text->ShownText().substr(runs[1].begin, runs[1].end - runs[1].begin), "https://x.example");

    // The link starts at character 6, so at x 120, and 150 falls on its second character. A y of
    // 80 is 20 below the button's top edge, within the first line's height of 48.
    h.Press({6 * 20 + 30, 80});  // inside the link on the first line
    h.Release({6 * 20 + 30, 80});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://x.example"}));
    // The link took the click, so it must not reach the button underneath as well.
    EXPECT_EQ(clicks, 0);
    h.Press({10, 80});  // on "go": the button's own click
    h.Release({10, 80});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(opened.size(), 1u);
}

TEST(TextMeasure, CharactersThatFitAndPreferredSize) {
    UiHarness h;
    auto* text = h.AddCanvas()->AddChild<Text>("T");
    text->fontSize = 20;  // 10 per Latin character, 20 per kana, lines 24 high
    Place(*text, 0, 0, 100, 50);
    struct Case {
        const char* text;
        size_t fits;
        float width;
    };
    const Case cases[] = {
        {"short", 5, 50},
        {"one two three four five six", 19, 270},  // "one two ", "three four " fit; "five six" does not
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F"
         "\xE3\x81\x91\xE3\x81\x93\xE3\x81\x95\xE3\x81\x97",
         10, 240},  // twelve kana: five to a line, broken anywhere
        {"a\nb\nc", 2, 10},
    };
    for (const Case& c : cases) {
        text->SetText(c.text);
        // VisibleCharacterCount measures against the rect as last laid out, so a step has to run
        // first.
        h.Step();
        EXPECT_EQ(text->VisibleCharacterCount(), c.fits) << c.text;
        EXPECT_NEAR(text->PreferredWidth(), c.width, 0.01) << c.text;
    }
    text->verticalOverflow = Text::VerticalOverflow::Overflow;
    // Still the last case of the table: its third line now counts too, and the two line breaks do
    // not.
    EXPECT_EQ(text->VisibleCharacterCount(), 3u);
    text->SetText("<size=40>x</size>y");
    EXPECT_NEAR(text->PreferredWidth(), 30, 0.01);   // 20 + 10
    EXPECT_NEAR(text->PreferredHeight(), 48, 0.01);  // the line is as high as its largest size
    // Markup sizes scaled for a wider canvas; the widget's own size is not.
    text->markupSizeScale = 1.5f;
    EXPECT_NEAR(text->PreferredWidth(), 40, 0.01);  // 30 + 10
    EXPECT_NEAR(text->PreferredHeight(), 72, 0.01);
    EXPECT_FLOAT_EQ(text->DisplayRuns().front().size, 60);
}

// The lines of a laid-out text, as their characters.
std::vector<std::string> Lines(const Text& text, float wrapWidth) {
    // Calls LayoutText with an explicit width, so neither the widget's rect nor a harness step
    // matters here.
    const Text::Layout layout = text.LayoutText(wrapWidth);
    const std::string& shown = text.ShownText();
    std::vector<std::string> out;
    for (const Text::Line& line : layout.lines) {
        const size_t begin =
            line.firstGlyph < layout.glyphs.size() ? layout.glyphs[line.firstGlyph].byte : shown.size();
        // A line runs up to the first byte of the next line's first glyph. The last line has no
        // next glyph and runs to the end of the text, and a line break, having no glyph, would
        // show up at the end of the line it closes.
        const size_t end =
            line.glyphEnd < layout.glyphs.size() ? layout.glyphs[line.glyphEnd].byte : shown.size();
        out.push_back(shown.substr(begin, end - begin));
    }
    return out;
}

TEST(TextWrap, JapaneseLinesNeverStartWithClosingMarksNorEndWithOpeningBrackets) {
    UiHarness h;
    auto* text = h.AddCanvas()->AddChild<Text>("T");
    text->fontSize = 20;  // five kana or ten Latin characters to a line of 100
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // In most cases the sixth kana would overflow and the break moves back until both sides are
    // allowed. With two opening brackets as the fourth and fifth characters, index 5 would end the
    // line with a bracket and so would index 4, so the break lands at 3 and both brackets move
    // down. In the Latin case the full stop takes the "j" with it.
    const Case cases[] = {
        {"あいうえおかき", {"あいうえお", "かき"}},
        {"あいうえお。かき", {"あいうえ", "お。かき"}},
        {"あいうえお、」かき", {"あいうえ", "お、」かき"}},
        {"あいうえお，．", {"あいうえ", "お，．"}},
        {"あいうえお）", {"あいうえ", "お）"}},
        {"あいうえお』", {"あいうえ", "お』"}},
        {"あいうえお】", {"あいうえ", "お】"}},
        {"あいうえお〉》", {"あいうえ", "お〉》"}},
        {"ラーメンラーメン", {"ラーメン", "ラーメン"}},
        {"あいうえお…", {"あいうえ", "お…"}},
        {"あいうえ「おか」", {"あいうえ", "「おか」"}},
        {"あいう（「えおか", {"あいう", "（「えおか"}},
        {"abcdefghij.", {"abcdefghi", "j."}},
        {"one two three", {"one two ", "three"}},
        // Nowhere on the line may it break: it breaks where it must.
        {"。。。。。。。", {"。。。。。", "。。"}},
    };
    for (const Case& c : cases) {
        text->SetText(c.text);
        EXPECT_EQ(Lines(*text, 100), c.lines) << c.text;
    }
}

}  // namespace
}  // namespace platform
