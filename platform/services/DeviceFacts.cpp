/*
 * Names the operating system from the os-release file, then from the kernel, then with a fixed
 * word. OsDescription gathers the texts on its first call and keeps the result; OsDescriptionFrom
 * makes the choice from its arguments alone, so it can be tried with any text.
 */
#include "platform/services/DeviceFacts.h"

#include <sys/utsname.h>

#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

// An os-release value: the text after "KEY=", its quotes and shell escapes removed.
std::string Unquote(std::string_view value) {
    // The length check keeps a lone quote from matching itself as both ends, where size() - 2
    // would wrap around.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // Skips the backslash and keeps what follows it; a backslash at the very end stays.
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

std::string PrettyName(std::string_view osRelease) {
    constexpr std::string_view key = "PRETTY_NAME=";
    while (!osRelease.empty()) {
        const size_t end = osRelease.find('\n');
        const std::string_view line = osRelease.substr(0, end);
        if (line.starts_with(key)) return Unquote(line.substr(key.size()));
        // Needed for a last line without a newline: npos + 1 is 0, so nothing would be removed and
        // the loop would not end.
        if (end == std::string_view::npos) break;
        osRelease.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace

std::string DeviceFacts::OsDescriptionFrom(std::string_view osRelease, std::string_view kernel) {
    std::string name = PrettyName(osRelease);
    // No control character reaches the request envelope.
    std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    // Tested after the control characters are gone, so a name made up of nothing else also falls
    // through to the kernel.
    if (!name.empty()) return name;
    if (!kernel.empty()) return std::string(kernel);
    return "Linux";
}

const std::string& DeviceFacts::OsDescription() {
    static const std::string description = [] {
        std::string osRelease;
        for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
            if (auto text = AtomicFile::Read(path, 64 * 1024)) {
                osRelease = std::move(*text);
                break;
            }
        }
        std::string kernel;
        struct utsname names {};
        if (::uname(&names) == 0) kernel = std::string(names.sysname) + " " + names.release;
        return OsDescriptionFrom(osRelease, kernel);
    }();
    return description;
}

}  // namespace platform
