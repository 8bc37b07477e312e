/*
 * Turns typed text and keys into edits of one string. Typing and Backspace build a complete new
 * value and hand it to Set, which limits it, stores it, refreshes the label and then notifies. The
 * focus is held both by UiSystem and by the field's own flag, and an edit ends in OnFocusLost,
 * which clears the flag and reports the final text.
 */
#include "platform/ui/InputField.h"

#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

namespace platform {

std::string InputField::Limited(std::string text) const {
    if (characterLimit <= 0) return text;
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        // Code points above 0xFFFF take two UTF-16 units. With a limit of 3, a second such
        // character would reach 4, so the text is cut before it.
        units += (cp != InvalidCodePoint && cp > 0xFFFF) ? 2 : 1;
        if (units > static_cast<size_t>(characterLimit)) {
            text.resize(start);
            break;
        }
    }
    return text;
}

void InputField::Set(std::string text, bool notify) {
    text = Limited(std::move(text));
    // Compared after limiting, so typing into a full field reports nothing.
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    // One nested report lets a listener see its own rewrite; deeper rewrites are kept silently.
    if (!notify || notifyDepth_ >= 2) return;
    ++notifyDepth_;
    // Listeners get a copy, since a nested SetText replaces text_ while they may still be reading
    // their argument.
    const std::string value = text_;
    onValueChanged.Invoke(value);
    --notifyDepth_;
}

std::string InputField::DisplayedText() const {
    if (contentType != ContentType::Password) return text_;
    std::string masked;
    for (size_t pos = 0; pos < text_.size();) {
        // Decoding moves pos over a whole character, so a two-byte letter shows one mask and not
        // two.
        DecodeUtf8(text_, pos);
        masked += asteriskChar;
    }
    return masked;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        label->richText = false;
        label->SetText(DisplayedText());
    }
    if (Graphic* p = placeholder.Get()) p->enabled = text_.empty();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    if (UiSystem* ui = UiSystem::Of(GetRuntime())) ui->SetFocus(this);
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    UiSystem* ui = UiSystem::Of(GetRuntime());
    if (ui && ui->Focused() == this) {
        ui->SetFocus(nullptr);  // calls OnFocusLost
    } else {
        OnFocusLost();
    }
}

void InputField::OnFocusLost() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at once and
    // onEndEdit is not repeated.
    focused_ = false;
    const std::string value = text_;
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(PointerEvent&) {
    ActivateInputField();
}

bool InputField::Accepts(char32_t cp, const std::string& before) const {
    if (cp == InvalidCodePoint) return false;
    // Line breaks are settled before the content type, so a password field refuses them even when
    // multi-line.
    if (cp == U'\n' || cp == U'\r')
        return lineType == LineType::MultiLine && contentType == ContentType::Standard;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return (cp >= U'0' && cp <= U'9') || (cp == U'-' && before.empty());
        // The text in before includes characters just accepted from the same input, so pasting
        // "1.2.3" into an empty field leaves "1.23".
        case ContentType::DecimalNumber:
            return (cp >= U'0' && cp <= U'9') || (cp == U'-' && before.empty()) ||
                   (cp == U'.' && before.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return (cp >= U'0' && cp <= U'9') || (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z');
        default:
            return cp >= 0x20 || cp == U'\t';
    }
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || readOnly) return;
    std::string next = text_;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (Accepts(cp, next)) next.append(utf8, start, pos - start);
    }
    // One call for the whole input, so a paste is reported as a single change.
    SetText(std::move(next));
}

void InputField::OnKeyInput(UiKey key) {
    if (!focused_) return;
    if (key == UiKey::Backspace) {
        if (readOnly || text_.empty()) return;
        // Drop the last character: back over continuation bytes to its first byte.
        size_t end = text_.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
        SetText(text_.substr(0, end));
    } else if (key == UiKey::Enter) {
        if (lineType == LineType::MultiLine && contentType == ContentType::Standard) {
            OnTextInput("\n");
        } else {
            DeactivateInputField();
        }
    } else if (key == UiKey::Escape) {
        DeactivateInputField();
    }
}

}  // namespace platform
