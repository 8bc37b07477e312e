#pragma once

#include <string>

namespace platform {
class InputField;
}

namespace morvane {

// The rules of a player name as the name entry and the name change apply them. Lengths count UTF-16
// units, as the server does.
class PlayerName {
public:
    enum Check : int { OK = 0, TOO_SHORT = 1, TOO_LONG = 2 };
    static constexpr size_t kMinLength = 2;
    static constexpr size_t kMaxLength = 10;

    static size_t Utf16Length(const std::string& text);
    // Without white space (ASCII, no-break and ideographic spaces) at both ends.
    static std::string Trim(const std::string& text);
    // Without the characters outside the basic multilingual plane (most emoji), which cannot be sent.
    static std::string WithoutSurrogates(const std::string& text);
    // The first kMaxLength units; a longer text is cut at a character boundary.
    static std::string Cut(const std::string& text);
    static Check Verify(const std::string& text);
    // Whether the OK button may be pressed.
    static bool Acceptable(const std::string& text) { return Verify(text) == OK; }
    // Makes a name field drop characters outside the plane as they are typed and cut a longer text when
    // editing ends.
    static void ApplyRules(platform::InputField& input);
    // The dialog text of a failed check.
    static const char* ErrorText(Check check);
    static constexpr const char* DIALOG_TITLE_JP = "名前変更";
    static constexpr const char* error_name_short = "名前が短すぎます。";
    static constexpr const char* error_name_long = "名前が長すぎます。";
};

}  // namespace morvane
