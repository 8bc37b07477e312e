#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/storage/DataFolder.h"

namespace platform {

// Typed key-value preferences (32-bit int, float, text) kept in one JSON file of the data folder.
// Changes stay in memory until Save, which replaces the file atomically with mode 0600, so a crash at
// any moment leaves either the previous store or the new one. A store that is missing or does not read
// loads as empty. A key holds one type at a time; reading it as another type gives the default.
// Main thread only.
class Preferences {
public:
    static constexpr const char* DefaultFileName = "preferences.json";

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

private:
    using Value = std::variant<int, float, std::string>;

    DataFolder folder_;
    std::string fileName_;
    std::map<std::string, Value> values_;
};

}  // namespace platform
