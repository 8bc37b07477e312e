/*
 * Keeps the settings as one JSON object in memory: Load replaces it from a file, the typed reads
 * and the setters work on it, and Save writes it out. A setter changes memory only, so a new value
 * outlasts the program only after a Save. A read gives no sign that it fell back to the default;
 * Has tells whether the key is there.
 */
#include "platform/settings/Settings.h"

#include <cstdlib>
#include <limits>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> Settings::DefaultPath() {
    const auto absolute = [](const char* name) -> std::optional<fs::path> {
        const char* value = std::getenv(name);
        // A relative folder would make the file's place depend on the directory the program was
        // started from.
        if (!value || !*value || !fs::path(value).is_absolute()) return std::nullopt;
        return fs::path(value);
    };
    if (const auto config = absolute("XDG_CONFIG_HOME")) return *config / "zep52" / "client.json";
    if (const auto home = absolute("HOME")) return *home / ".config" / "zep52" / "client.json";
    return std::nullopt;
}

Settings::LoadResult Settings::Load(const fs::path& path) {
    // Cleared first, so each early return below leaves an empty object and nothing from an earlier
    // load or setter survives.
    values_ = JsonValue::MakeObject();
    std::error_code ec;
    // Links are not followed here: a link whose target is gone still counts as present and goes on
    // to the read instead of being Missing.
    if (!fs::exists(fs::symlink_status(path, ec))) return LoadResult::Missing;
    const auto text = AtomicFile::Read(path, kMaxFileBytes);
    if (!text) return LoadResult::Unreadable;
    auto document = JsonValue::Parse(*text);
    if (!document || !document->IsObject()) return LoadResult::Malformed;
    values_ = std::move(*document);
    return LoadResult::Loaded;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    const JsonValue* value = values_.Find(key);
    return value && value->GetType() == JsonValue::Type::String ? value->AsString() : defaultValue;
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
    const JsonValue* value = values_.Find(key);
    if (!value || value->GetType() != JsonValue::Type::Int) return defaultValue;
    const int64_t n = value->AsInt();
    // Checked in 64 bits before narrowing, as 4294967296 could otherwise come out as 0.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(n);
}

bool Settings::GetBool(const std::string& key, bool defaultValue) const {
    const JsonValue* value = values_.Find(key);
    return value && value->GetType() == JsonValue::Type::Bool ? value->AsBool() : defaultValue;
}

bool Settings::Has(const std::string& key) const {
    // True for a value of another type or null as well, where a typed read still gives the
    // default.
    return values_.Find(key) != nullptr;
}

void Settings::SetString(const std::string& key, std::string value) {
    values_.Set(key, JsonValue::MakeString(std::move(value)));
}

void Settings::SetInt(const std::string& key, int value) {
    values_.Set(key, JsonValue::MakeInt(value));
}

void Settings::SetBool(const std::string& key, bool value) {
    values_.Set(key, JsonValue::MakeBool(value));
}

void Settings::Remove(const std::string& key) {
    values_.Erase(key);
}

bool Settings::Save(const fs::path& path) const {
    // A bare "client.json" has an empty parent path, so "." stands for the current folder.
    if (!path.has_filename() || !DataFolder::Open(path.parent_path().empty() ? "." : path.parent_path())) {
        return false;
    }
    return AtomicFile::Write(path, values_.Print(true) + "\n", 0600);
}

std::string Settings::Describe() const {
    std::string out;
    for (const auto& [key, value] : values_.GetMembers()) {
        out += JsonValue::MakeString(key).Print();
        out += " = ";
        // The key alone decides, so a number under a secret key is masked like a text.
        out += IsSecret(key) ? "***" : value.Print();
        out += '\n';
    }
    return out;
}

bool Settings::IsSecret(std::string_view key) {
    // The exact names matter for CipherIV, which contains none of the words searched for below.
    for (const char* secret : {ServerPassPhrase, LocalFilePassword, CipherIV, MatchKeyText}) {
        if (key == secret) return true;
    }
    // Lowered so that "advertApiKey" matches "key". The word may stand anywhere in the name, so
    // "monkey" would be masked too.
    std::string lower(key);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* word : {"pass", "secret", "token", "key"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

}  // namespace platform
