/*
 * Decides which addresses may be handed on and passes them to xdg-open. Open checks the address,
 * starts the child and returns without waiting, so true means that the child was started, not that
 * a page appeared.
 */
#include "platform/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

extern char** environ;

namespace platform {
namespace {

std::atomic<UrlOpener*>& Installed() {
    static std::atomic<UrlOpener*> opener{nullptr};
    return opener;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

UrlOpener& UrlOpener::Current() {
    static DesktopUrlOpener desktop;
    UrlOpener* installed = Installed().load();
    return installed ? *installed : desktop;
}

void UrlOpener::Install(UrlOpener* opener) {
    Installed().store(opener);
}

bool UrlOpener::IsWebAddress(std::string_view url) {
    size_t rest = 0;
    if (StartsWith(url, "https://")) {
        rest = 8;
    } else if (StartsWith(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (rest >= url.size() || url[rest] == '/') return false;  // no host
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Compared as unsigned: where char is signed, the bytes of non-ASCII UTF-8 text would be
        // negative and fall under the 0x20 limit.
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::IsMailAddress(std::string_view url) {
    if (!StartsWith(url, "mailto:") || url.size() == 7) return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) return false;
    char program[] = "xdg-open";
    // argv needs writable char pointers, hence the copy of the address.
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
    // Some desktops run the browser in the foreground of xdg-open: the child is reaped off the main
    // thread so the frame loop never waits for it.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished child would remain a zombie while the program runs.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
