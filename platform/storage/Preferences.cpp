/*
 * Keeps typed preferences in a map in memory and moves them to and from one JSON file. Reload
 * fills values_ from the file, the setters and deletions change only the map, and Save writes the
 * whole map back. When Reload finds something in place that is not a usable store, SetAside
 * renames it or, failing that, sets blocked_, which makes Save refuse until a later Reload clears
 * it.
 */
#include "platform/storage/Preferences.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "platform/storage/JsonValue.h"

namespace platform {

Preferences::Preferences(DataFolder folder, std::string fileName)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {
    Reload();
}

namespace {

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // The stamp is 15 characters long, well within the buffer.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

void Preferences::SetAside() {
    const std::string base = fileName_ + ".damaged-" + UtcStamp();
    // Tries the plain name first, then the suffixes -1 to -99, so stores damaged within the same
    // second do not collide.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (folder_.RenameFile(fileName_, name)) {
            blocked_ = false;
            damageReport_ = name;
            return;
        }
        if (!folder_.ExistsFile(name)) break;  // failed for another reason than a taken name
    }
    blocked_ = true;
    // An empty name differs from no report: it tells the caller that the damaged store is still in
    // place.
    damageReport_ = std::string();
}

void Preferences::Reload() {
    values_.clear();
    blocked_ = false;
    const auto text = folder_.ReadText(fileName_, kMaxFileBytes);
    const auto document = text ? JsonValue::Parse(*text) : std::nullopt;
    if (!document || !document->IsObject()) {
        // A failed read does not tell a missing store from a damaged one, so the path itself is
        // asked. symlink_status does not follow links, so a dangling link counts as present too.
        const auto path = folder_.Resolve(fileName_);
        std::error_code ec;
        if (path &&
            std::filesystem::symlink_status(*path, ec).type() != std::filesystem::file_type::not_found && !ec)
            SetAside();
        return;
    }
    // Values the store cannot have written (other types, out of range) are skipped one by one.
    for (const auto& [key, value] : document->GetMembers()) {
        // What is skipped here is absent from values_, so the next Save writes the file without
        // it.
        switch (value.GetType()) {
            case JsonValue::Type::Int:
                if (value.AsInt() >= std::numeric_limits<int>::min() &&
                    value.AsInt() <= std::numeric_limits<int>::max()) {
                    values_[key] = static_cast<int>(value.AsInt());
                }
                break;
            case JsonValue::Type::Float:
                // The range is checked before the cast, because converting a double beyond the
                // float range, such as 1e300, is undefined behaviour.
                if (std::fabs(value.AsFloat()) <= std::numeric_limits<float>::max()) {
                    values_[key] = static_cast<float>(value.AsFloat());
                }
                break;
            case JsonValue::Type::String:
                values_[key] = value.AsString();
                break;
            default:
                break;
        }
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    // get_if gives null for another type instead of throwing, so a missing key and a mismatched
    // type both end in the default.
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

bool Preferences::SetFloat(const std::string& key, float value) {
    // JSON would print such a value as null, and Reload skips null, so the key would vanish after
    // a save.
    if (!std::isfinite(value)) return false;
    values_[key] = value;
    return true;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
}

void Preferences::DeleteAll() {
    values_.clear();
}

std::optional<std::string> Preferences::TakeDamageReport() {
    auto report = std::move(damageReport_);
    // Moving from an optional leaves it engaged, so without the reset a second call would still
    // return a report.
    damageReport_.reset();
    return report;
}

bool Preferences::Save() const {
    if (blocked_) return false;
    JsonValue document = JsonValue::MakeObject();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            document.Set(key, JsonValue::MakeInt(*i));
        } else if (const float* f = std::get_if<float>(&value)) {
            // Widened exactly, so the shortest double text reads back to the same float.
            document.Set(key, JsonValue::MakeFloat(static_cast<double>(*f)));
        } else {
            document.Set(key, JsonValue::MakeString(std::get<std::string>(value)));
        }
    }
    // The parser skips the final newline as white space.
    return folder_.WriteText(fileName_, document.Print(true) + "\n", 0600);
}

}  // namespace platform
