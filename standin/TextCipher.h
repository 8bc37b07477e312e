#pragma once
// The stand-in's own text cipher for game-server bodies: AES-128-CBC, key = MD5 of the pass phrase,
// the same 16-byte vector for every text, PKCS#7 padding, standard Base64 without line breaks.
#include <optional>
#include <string>

namespace standin {

std::string Base64Encode(const std::string& bytes);
// Strict: only the standard alphabet, '=' padding at the end, length a multiple of 4, no white space.
std::optional<std::string> Base64Decode(const std::string& text);

class TextCipher {
public:
    // iv must be 16 bytes.
    TextCipher(std::string passPhrase, std::string iv);
    std::optional<std::string> Encrypt(const std::string& text) const;
    // nullopt for text that is not Base64 or does not decipher (wrong key, bad padding).
    std::optional<std::string> Decrypt(const std::string& base64) const;

private:
    std::string key_;  // MD5 of the pass phrase
    std::string iv_;
};

// Letters and digits from the system's random source; empty when the source fails.
std::string RandomText(size_t length);

}  // namespace standin
