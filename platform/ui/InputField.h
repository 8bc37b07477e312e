#pragma once

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace platform {

class Text;

// A field of typed text. A click gives it the focus; typed text goes in at the end, Backspace removes
// the last character, Enter (single line) or a press elsewhere ends the edit. The text component shows
// the text as written (never as markup), masked in password fields; the placeholder shows while empty.
class InputField : public Selectable, public PointerClickHandler, public TextInputReceiver {
public:
    enum class ContentType { Standard, Password, IntegerNumber, DecimalNumber, Alphanumeric };
    enum class LineType { SingleLine, MultiLine };

    using Selectable::Selectable;

    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    // Most characters (UTF-16 units, as the server counts) the field takes; 0 for no limit.
    int characterLimit = 0;
    std::string asteriskChar = "*";
    bool readOnly = false;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    // Listeners may rewrite the text with SetText; the rewrite is reported to them once more, and a
    // rewrite made during that report is kept without another one.
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // The text as the text component shows it.
    std::string DisplayedText() const;

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEvent& e) override;
    void OnTextInput(const std::string& utf8) override;
    void OnKeyInput(UiKey key) override;
    void OnFocusLost() override;

protected:
    void OnFirstFrame() override { UpdateLabel(); }

private:
    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    bool Accepts(char32_t cp, const std::string& before) const;
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
    int notifyDepth_ = 0;
};

}  // namespace platform
