/*
 * Static helpers over one shared Settings object and the platform's services. The file helpers
 * fetch the current data folder first and do nothing or report failure without one; enciphered
 * text goes through a fresh RijndaelCrypt with the shared pass key. Settings are copied out under
 * one lock and used after its release, so file work does not hold up other threads. The pass key
 * and the cipher's vector have to be set before enciphered files are read or written.
 */
#include "core/Utility.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <utility>

#include "core/RijndaelCrypt.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SceneObject.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/Vibration.h"
#include "platform/storage/DataFolder.h"

namespace morvane {

namespace {

// The mutex guards the other four fields. It is not recursive, so code holding it must not call
// PassKey, CurrentClock or DataFolder, which lock it themselves.
struct Settings {
    std::mutex mutex;
    std::shared_ptr<const platform::DataFolder> folder;
    std::string passKey;
    std::shared_ptr<const platform::Clock> clock;
    std::optional<double> stopWatchStart;
};

// Built on first use, which the language makes thread-safe, so it does not depend on the order in
// which static objects elsewhere are initialised.
Settings& Shared() {
    static Settings settings;
    return settings;
}

std::string PassKey() {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().passKey;
}

// Falls back on the system clock when none was set or a null one was given. The returned pointer
// keeps the clock alive for the caller even if SetClock replaces it meanwhile.
std::shared_ptr<const platform::Clock> CurrentClock() {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    if (!Shared().clock) Shared().clock = std::make_shared<platform::SystemClock>();
    return Shared().clock;
}

// Pads with zeros on the left but never cuts: 7 at width 2 gives "07", 123 at width 2 gives "123".
void AppendDigits(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

}  // namespace

void Utility::SetDataFolder(std::shared_ptr<const platform::DataFolder> folder) {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().folder = std::move(folder);
}

std::shared_ptr<const platform::DataFolder> Utility::DataFolder() {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().folder;
}

// The result is never null, so callers can use it without a check.
std::shared_ptr<const platform::DataFolder> Utility::RequiredDataFolder(const char* store) {
    auto folder = DataFolder();
    if (!folder) {
        std::fprintf(stderr, "%s was made before the data folder was set; it cannot run without its files\n",
                     store);
        std::abort();
    }
    return folder;
}

std::string Utility::LocalPath() {
    auto folder = DataFolder();
    return folder ? folder->Root().string() : std::string();
}

void Utility::SetPassKey(std::string_view passKey) {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().passKey.assign(passKey);
}

void Utility::SetClock(std::shared_ptr<const platform::Clock> clock) {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().clock = std::move(clock);
}

bool Utility::ExistsFile(std::string_view path) {
    auto folder = DataFolder();
    return folder && folder->ExistsFile(path);
}

void Utility::SaveCFile(std::string_view path, std::string_view text, bool encrypt) {
    auto folder = DataFolder();
    if (!folder) return;
    std::string line;
    if (encrypt) {
        auto sealed = RijndaelCrypt(PassKey()).Encrypt(text);
        if (!sealed) {
            // Removes an older file too, so a later load cannot take outdated text for the one
            // that failed to save. Encrypt gives none, for example, with a vector of the wrong
            // length.
            folder->DeleteFile(path);
            return;
        }
        line = std::move(*sealed);
    } else {
        line.assign(text);
    }
    line += '\n';
    if (!folder->WriteText(path, line)) folder->DeleteFile(path);
}

std::optional<std::string> Utility::LoadCFile(std::string_view path, bool decrypt) {
    auto folder = DataFolder();
    if (!folder) return std::nullopt;
    auto text = folder->ReadText(path);
    if (!text) return std::nullopt;
    // Takes off just the one line feed SaveCFile added, so text that itself ends in a line feed
    // comes back whole. This comes before deciphering because the line feed is not part of the
    // Base64 text.
    if (!text->empty() && text->back() == '\n') text->pop_back();
    if (!decrypt) return text;
    return RijndaelCrypt(PassKey()).Decrypt(*text);
}

void Utility::DeleteFile(std::string_view path) {
    if (auto folder = DataFolder()) folder->DeleteFile(path);
}

// The pass phrase comes from the caller, but the initialisation vector is still the shared setting
// of RijndaelCrypt.
std::optional<std::string> Utility::Decrypt(std::string_view text, std::string_view passPhrase) {
    return RijndaelCrypt(passPhrase).Decrypt(text);
}

void Utility::ClrateDirectory(std::string_view folder) {
    if (auto data = DataFolder()) data->CreateFolder(folder);
}

void Utility::DeleteDirectory(std::string_view folder) {
    if (auto data = DataFolder()) data->DeleteFolder(folder);
}

bool Utility::ExistsDirectory(std::string_view folder) {
    auto data = DataFolder();
    return data && data->ExistsFolder(folder);
}

std::optional<std::vector<std::string>> Utility::GetFiles(std::string_view folder, std::string_view pattern) {
    auto data = DataFolder();
    if (!data) return std::nullopt;
    auto files = data->ListFiles(folder, pattern.empty() ? std::string_view("*") : pattern);
    if (!files) return std::nullopt;
    // Joined to the root, the listed paths can be passed straight back to the file helpers, which
    // take absolute paths inside the folder.
    for (auto& file : *files) file = (data->Root() / file).string();
    return files;
}

// "a/b" gives "b", a path without a slash comes back whole, and "a/" gives an empty name.
std::string Utility::GetFileName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void Utility::SaveFileForBytes(std::string_view path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return;
    if (auto data = DataFolder()) data->WriteBytes(path, bytes);
}

std::optional<std::vector<uint8_t>> Utility::LoadFileForBytes(std::string_view path) {
    auto data = DataFolder();
    if (!data) return std::nullopt;
    return data->ReadBytes(path);
}

int Utility::AvailableStorageMB() {
    auto data = DataFolder();
    if (!data) return 0;
    auto free = data->FreeSpaceMiB();
    return free ? static_cast<int>(*free) : 0;
}

platform::SceneObject* Utility::Instantiate(const platform::Template& tmpl, platform::SceneObject* parent) {
    return platform::Instantiate(tmpl, parent);
}

platform::SceneObject* Utility::Instantiate(const platform::Template& tmpl, platform::SceneObject* parent,
                                            platform::Vec3 position) {
    platform::SceneObject* copy = platform::Instantiate(tmpl, parent);
    if (copy) copy->SetLocalPosition(position);
    return copy;
}

void Utility::UpdateLayer(platform::SceneObject* object, int layer, bool withChildren, bool onlyDefault) {
    if (!object) return;
    // The layer test covers just this object. The walk goes on below an object that keeps its
    // layer, so a child on layer 0 under a parent on layer 3 still changes.
    if (!onlyDefault || object->Layer() == 0) object->SetLayer(layer);
    if (!withChildren) return;
    for (size_t i = 0; i < object->ChildCount(); ++i) UpdateLayer(object->Child(i), layer, true, onlyDefault);
}

std::string Utility::UrlAddTimeStamp(std::string_view url) {
    const platform::WallTime now = CurrentClock()->LocalNow();
    std::string out(url);
    // "page" continues with "?t=" and "page?x=1" with "&t=". The padding below keeps one-digit
    // months, days and times at two digits, so the stamp's fields stay in fixed places.
    out += url.find('?') != std::string_view::npos ? "&t=" : "?t=";
    AppendDigits(out, now.year, 4);
    AppendDigits(out, now.month, 2);
    AppendDigits(out, now.day, 2);
    AppendDigits(out, now.hour, 2);
    AppendDigits(out, now.minute, 2);
    AppendDigits(out, now.second, 2);
    return out;
}

Utility::DateTime Utility::ServerTimeToDateTime(int64_t milliseconds) {
    return DateTime(std::chrono::milliseconds(milliseconds));
}

std::string Utility::DateTimeToString(DateTime time) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would share one buffer between
    // threads. tm_year counts from 1900 and tm_mon from 0, hence the additions below.
    localtime_r(&secs, &local);
    std::string out;
    AppendDigits(out, local.tm_year + 1900, 4);
    out += '.';
    AppendDigits(out, local.tm_mon + 1, 2);
    out += '.';
    AppendDigits(out, local.tm_mday, 2);
    out += ' ';
    AppendDigits(out, local.tm_hour, 2);
    out += ':';
    AppendDigits(out, local.tm_min, 2);
    out += '.';
    AppendDigits(out, local.tm_sec, 2);
    return out;
}

std::string Utility::ServerTimeToString(int64_t milliseconds) {
    return DateTimeToString(ServerTimeToDateTime(milliseconds));
}

bool Utility::OpenWeb(const std::string& url) {
    return platform::UrlOpener::Current().Open(url);
}

std::string Utility::WithNoBreakSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ') {
            // The UTF-8 form of U+00A0. Going byte by byte works because the byte of an ASCII
            // space never occurs inside a multi-byte UTF-8 character.
            out += "\xC2\xA0";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Utility::EscapeUriData(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // A plain char may be negative, which isalnum does not accept and which would index
        // outside kHex. A multi-byte character becomes one escape per byte: "é" in UTF-8 gives
        // "%C3%A9".
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

bool Utility::OpenMailer(const std::string& mailAddress, const std::string& subject,
                         const std::string& body) {
    // The address is percent-encoded as well (the "@" kept), so a "?" or "&" in it cannot add fields.
    std::string to;
    size_t start = 0;
    // Encodes the stretch before each "@" and puts the mark back: "a?b@c" gives "a%3Fb@c". An
    // address without the mark skips the loop and is encoded whole below.
    for (size_t at = mailAddress.find('@'); at != std::string::npos; at = mailAddress.find('@', start)) {
        to += EscapeUriData(std::string_view(mailAddress).substr(start, at - start)) + "@";
        start = at + 1;
    }
    to += EscapeUriData(std::string_view(mailAddress).substr(start));
    return platform::UrlOpener::Current().Open("mailto:" + to + "?subject=" + EscapeUriData(subject) +
                                               "&body=" + EscapeUriData(body));
}

bool Utility::OpenReviewPage(const std::string& /*applicationId*/) {
    return platform::UrlOpener::Current().Open(std::string("market://details?id=") +
                                               platform::DeviceFacts::ApplicationIdentifier + "/");
}

void Utility::Vibrate() {
    platform::Vibration& vibration = platform::Vibration::Current();
    if (vibration.Supported()) vibration.Vibrate();
}

void Utility::StartStopWatch() {
    // Read before the lock is taken, since CurrentClock locks the same mutex and would deadlock
    // under it.
    const double now = CurrentClock()->RealTime();
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().stopWatchStart = now;
}

double Utility::StopStopWach() {
    const double now = CurrentClock()->RealTime();
    std::lock_guard<std::mutex> lock(Shared().mutex);
    // Taking the start also clears it, so a second stop without a new start gives 0.
    const std::optional<double> start = std::exchange(Shared().stopWatchStart, std::nullopt);
    return start ? now - *start : 0.0;
}

}  // namespace morvane
