#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/storage/DataFolder.h"

namespace platform {

// Typed key-value preferences (32-bit int, float, text) kept in one JSON file of the data folder.
// Changes stay in memory until Save, which replaces the file atomically with mode 0600, so a crash at
// any moment leaves either the previous store or the new one. A missing store loads as empty. A store
// that exists but does not read (not a JSON object, unreadable, above kMaxFileBytes) also loads as
// empty, but is first moved aside to "<file>.damaged-<UTC time>", so what it held (the player's device
// key and user id) is never overwritten by an empty store; when it cannot be moved aside, Save refuses.
// A key holds one type at a time; reading it as another type gives the default. Main thread only.
class Preferences {
public:
    static constexpr const char* DefaultFileName = "preferences.json";
    static constexpr uint64_t kMaxFileBytes = 1024 * 1024;

    explicit Preferences(DataFolder folder, std::string fileName = DefaultFileName);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    // False for a value that is not finite: the store cannot hold it, and the key keeps its old value.
    bool SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store; false when it could not be written (the file then keeps its previous content).
    bool Save() const;
    // Reads the store from the file again, dropping unsaved changes.
    void Reload();

    // After a load that found the store damaged: the name (relative to the data folder) it was moved
    // to, or empty when it could not be moved and stays where it was. Reported once: taking it clears it.
    std::optional<std::string> TakeDamageReport();

private:
    using Value = std::variant<int, float, std::string>;

    void SetAside();

    DataFolder folder_;
    std::string fileName_;
    std::map<std::string, Value> values_;
    // The damaged store is still in place: saving would overwrite it.
    bool blocked_ = false;
    std::optional<std::string> damageReport_;
};

}  // namespace platform
