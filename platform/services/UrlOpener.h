#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens an address in the platform's browser. The program uses the installed opener (the desktop
// form unless another was installed); tests install a recorder.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address was refused or could not be handed on.
    virtual bool Open(const std::string& url) = 0;

    static UrlOpener& Current();
    // Null restores the desktop form. The opener must outlive its installation.
    static void Install(UrlOpener* opener);

    // Only web addresses are opened: http or https, a host, and no white space or control characters,
    // so an address from a server reply cannot start another kind of handler.
    static bool IsWebAddress(std::string_view url);
    // A "mailto:" address for the mail composer, with no white space or control characters.
    static bool IsMailAddress(std::string_view url);
    // What the desktop hands on: web and mail addresses (a store page has no handler here).
    static bool IsOpenable(std::string_view url) { return IsWebAddress(url) || IsMailAddress(url); }
};

// Hands web and mail addresses to xdg-open, started directly (no shell).
class DesktopUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

// Keeps every address asked for, refused ones included; opens nothing.
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return IsOpenable(url);
    }
    std::vector<std::string> opened;
};

// Installs an opener for the lifetime of a scope.
class ScopedUrlOpener {
public:
    explicit ScopedUrlOpener(UrlOpener& opener) { UrlOpener::Install(&opener); }
    ~ScopedUrlOpener() { UrlOpener::Install(nullptr); }
    ScopedUrlOpener(const ScopedUrlOpener&) = delete;
    ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;
};

}  // namespace platform
