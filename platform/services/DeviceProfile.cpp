/*
 * Finds the machine's model name and the language of its locale settings. The model is read once
 * and kept, while the language is looked up at each call.
 */
#include "platform/services/DeviceProfile.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {

const std::string& DeviceProfile::Model() {
    static const std::string model = [] {
        std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
        std::string name;
        if (in) std::getline(in, name);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
        // Tested after trimming, so a name of blanks alone also becomes "PC".
        return name.empty() ? std::string("PC") : name;
    }();
    return model;
}

std::string DeviceProfile::Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides, even if its
        // language is not in the table: LC_ALL=C gives "Unknown" whatever LANG says.
        if (value && *value) return LanguageFrom(value);
    }
    return "Unknown";
}

std::string DeviceProfile::LanguageFrom(std::string_view locale) {
    struct Name {
        std::string_view code, name;
    };
    static constexpr Name kNames[] = {
        {"ja", "Japanese"}, {"en", "English"}, {"zh", "Chinese"}, {"ko", "Korean"},     {"fr", "French"},
        {"de", "German"},   {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"},
    };
    // "pt_BR.UTF-8" is cut to "pt"; without a separator the whole text is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const Name& n : kNames) {
        if (code == n.code) return std::string(n.name);
    }
    return "Unknown";
}

}  // namespace platform
