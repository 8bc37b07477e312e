#pragma once

#include <string>

namespace platform {
class Text;
}

namespace morvane {

// A secret shown on screen (a transfer password, the answer to the secret question): masked until the
// player asks to see it, and never logged.
class SecretLabel {
public:
    platform::Text* text = nullptr;

    void Set(const std::string& secret);
    // Shows or masks the secret.
    void Reveal(bool revealed);
    void Toggle() { Reveal(!revealed_); }
    bool Revealed() const { return revealed_; }
    const std::string& Secret() const { return secret_; }

    // One mask mark per character.
    static std::string Masked(const std::string& secret);

private:
    void Refresh();
    std::string secret_;
    bool revealed_ = false;
};

}  // namespace morvane
