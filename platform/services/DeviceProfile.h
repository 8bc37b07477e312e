#pragma once

#include <string>
#include <string_view>

namespace platform {

// What a support mail says of the machine: its model and the language it runs in.
struct DeviceProfile {
    // The product name the firmware gives (DMI), else "PC". Read once.
    static const std::string& Model();
    // The English name of the system language from the locale settings (LC_ALL, LC_MESSAGES, LANG),
    // "Japanese" for ja_JP.UTF-8; "Unknown" when none is set or the language is not one we name.
    static std::string Language();
    static std::string LanguageFrom(std::string_view locale);
};

}  // namespace platform
