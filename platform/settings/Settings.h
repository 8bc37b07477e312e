#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/JsonValue.h"

namespace platform {

// The client's settings file: one JSON object of named values (texts, integers, booleans). Hosts,
// addresses, pass phrases, the cipher's initialisation vector and the match key live here, never in the
// source tree. Nothing here prints a secret: Describe masks every secret value, and there is no other
// way to turn the settings into text.
class Settings {
public:
    static constexpr const char* GameServerHost = "gameServerHost";
    static constexpr const char* TextHost = "textHost";
    static constexpr const char* ContentBase = "contentBase";
    static constexpr const char* SupportMail = "supportMail";
    static constexpr const char* ServerPassPhrase = "serverPassPhrase";
    static constexpr const char* LocalFilePassword = "localFilePassword";
    static constexpr const char* CipherIV = "cipherIV";
    static constexpr const char* MatchKeyText = "matchKeyText";
    static constexpr const char* CaFile = "caFile";
    // The desktop store's market (1 the home market) and products, one "productId=price" per line.
    static constexpr const char* StoreCountryType = "storeCountryType";
    static constexpr const char* StoreProducts = "storeProducts";

    enum class LoadResult { Loaded, Missing, Unreadable, Malformed };
    // A larger file is Unreadable: a settings file is a few lines.
    static constexpr uint64_t kMaxFileBytes = 1024 * 1024;

    // $XDG_CONFIG_HOME/zep52/client.json, or $HOME/.config/zep52/client.json when XDG_CONFIG_HOME is
    // unset or not absolute; none without an absolute HOME.
    static std::optional<std::filesystem::path> DefaultPath();

    // Replaces every value by the file's. A missing file leaves all values at their defaults
    // (Missing); a file that cannot be read or is not a JSON object does too (Unreadable, Malformed).
    LoadResult Load(const std::filesystem::path& path);

    // Typed reads: the default when the key is absent or holds another type (an integer outside 32 bits
    // included).
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    bool Has(const std::string& key) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetBool(const std::string& key, bool value);
    void Remove(const std::string& key);

    // Writes the file atomically with mode 0600, creating its folder (mode 0700) when missing.
    bool Save(const std::filesystem::path& path) const;

    // One "key = value" line per setting in key order, for diagnostics; secret values show as "***".
    std::string Describe() const;
    // The pass phrases, the vector and the match key, and any key whose name speaks of a password,
    // pass phrase, secret, token or key.
    static bool IsSecret(std::string_view key);

private:
    JsonValue values_ = JsonValue::MakeObject();
};

}  // namespace platform
