#pragma once

#include <string>
#include <string_view>

namespace platform {

// Facts of the device and the installed application.
struct DeviceFacts {
    // The platform's identifier of the application (its store id).
    static constexpr const char* ApplicationIdentifier = "jp.zep52.mahjong";

    // The operating system as a person would name it: the distribution's PRETTY_NAME of os-release,
    // else the kernel's name and release ("Linux 6.1.0"), else "Linux". Read once.
    static const std::string& OsDescription();
    // The same from given texts: an os-release file (empty when there is none) and the kernel's
    // name and release.
    static std::string OsDescriptionFrom(std::string_view osRelease, std::string_view kernel);
};

}  // namespace platform
