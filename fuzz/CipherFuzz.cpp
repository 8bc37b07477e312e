// Deciphers arbitrary text as a Base64 cipher text; it must fail cleanly or give a result.
#include <cstdint>
#include <string_view>

#include "core/RijndaelCrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ivSet = (morvane::RijndaelCrypt::SetInitVector("0123456789abcdef"), true);
    (void)ivSet;
    morvane::RijndaelCrypt cipher("fuzz pass phrase");
    cipher.Decrypt(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
