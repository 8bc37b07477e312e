#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

// A stretch of shown text with one style. A size of 0 and hasColor false mean "the widget's own".
struct TextRun {
    size_t begin = 0;  // byte offsets into RichText::shown
    size_t end = 0;
    bool hasColor = false;
    Color color;
    float size = 0;
};

// Text with its markup resolved: "<color=#RRGGBB>", "<color=#RRGGBBAA>", "<size=N>" and their closing
// tags, nested, and "<noparse>...</noparse>" whose content is shown as written. A '<' that starts none
// of these tags is an ordinary character. Markup that is malformed
// (a bad colour or size, a closing tag that does not match, a tag left open) makes the whole text plain:
// it is shown as written, tags included.
struct RichText {
    std::string shown;
    std::vector<TextRun> runs;
    bool malformed = false;

    static RichText Parse(std::string_view text);
    // The text shown as written, one run.
    static RichText Plain(std::string_view text);
};

// The text written so that markup in it is shown as it stands when it sits inside rich text (text from
// outside: player names, server messages); what is shown is the text unchanged.
std::string EscapeMarkup(std::string_view text);

}  // namespace platform
