#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The text cipher of requests, replies, end-of-match results and local files: AES-128-CBC with PKCS#7
// padding, the key the MD5 of a pass phrase, the initialisation vector the 16 bytes of a text setting,
// the cipher text standard Base64. The vector is fixed, so equal texts give equal cipher texts.
//
// An instance enciphers once and deciphers once (each direction's transform is spent after use); every
// caller makes a fresh instance per text. Instances may live on any thread; they share only the
// settings.
class RijndaelCrypt {
public:
    explicit RijndaelCrypt(std::string_view passPhrase);

    // None when this instance has already enciphered.
    std::optional<std::string> Encrypt(std::string_view text);
    // None when this instance has already deciphered, or the text is not Base64 or does not decipher
    // (wrong key, bad padding).
    std::optional<std::string> Decrypt(std::string_view base64);

    // The initialisation vector setting: 16 characters. Set by the program from its settings before
    // the first use; tests set their own.
    static void SetInitVector(std::string_view iv);
    static std::string InitVector();

private:
    std::array<uint8_t, 16> key_;
    std::string iv_;
    bool encryptorUsed_ = false;
    bool decryptorUsed_ = false;
};

}  // namespace morvane
