/*
 * Encrypts text to Base64 and back with AES-128 in CBC mode, using a key derived from a pass
 * phrase and a process-wide initial vector. The vector must be set before an object is built,
 * because the constructor takes it over.
 */
#include "core/RijndaelCrypt.h"

#include <mutex>
#include <span>

#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"

namespace morvane {

namespace {

std::mutex& SettingMutex() {
    static std::mutex mutex;
    return mutex;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string& IvSetting() {
    static std::string iv;
    return iv;
}

}  // namespace

void RijndaelCrypt::SetInitVector(std::string_view iv) {
    std::lock_guard<std::mutex> lock(SettingMutex());
    IvSetting().assign(iv);
}

// Returns a copy made under the lock, so a later SetInitVector can't change it.
std::string RijndaelCrypt::InitVector() {
    std::lock_guard<std::mutex> lock(SettingMutex());
    return IvSetting();
}

// An MD5 digest has 16 bytes, exactly the key length of AES-128, whatever the length of the
// phrase.
RijndaelCrypt::RijndaelCrypt(std::string_view passPhrase)
    : key_(platform::Digest::Md5(passPhrase)), iv_(InitVector()) {}

std::optional<std::string> RijndaelCrypt::Encrypt(std::string_view text) {
    if (encryptorUsed_) return std::nullopt;
    // Set before the work, so a failed attempt also uses up the object's single encryption.
    encryptorUsed_ = true;
    auto sealed = platform::Aes128Cbc::Encrypt(AsBytes(text), key_, AsBytes(iv_));
    if (!sealed) return std::nullopt;
    return platform::Base64::Encode(*sealed);
}

std::optional<std::string> RijndaelCrypt::Decrypt(std::string_view base64) {
    if (decryptorUsed_) return std::nullopt;
    decryptorUsed_ = true;
    auto sealed = platform::Base64::Decode(base64);
    if (!sealed) return std::nullopt;
    auto plain = platform::Aes128Cbc::Decrypt(*sealed, key_, AsBytes(iv_));
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace morvane
