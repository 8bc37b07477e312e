/*
 * Keeps a secret and redraws its label on every Set or Reveal, with rich text off so that tags in
 * a secret appear literally; the mask has one mark per UTF-16 unit.
 */
#include "outgame/entry/SecretLabel.h"

#include "outgame/entry/PlayerName.h"
#include "platform/ui/Text.h"

namespace morvane {

std::string SecretLabel::Masked(const std::string& secret) {
    std::string out;
    for (size_t i = 0; i < PlayerName::Utf16Length(secret); ++i) out += "●";
    return out;
}

void SecretLabel::Set(const std::string& secret) {
    secret_ = secret;
    Refresh();
}

void SecretLabel::Reveal(bool revealed) {
    revealed_ = revealed;
    Refresh();
}

void SecretLabel::Refresh() {
    if (!text) return;
    text->richText = false;
    text->SetText(revealed_ ? secret_ : Masked(secret_));
}

}  // namespace morvane
