#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace morvane {

// The device's id for developers' probes: the MD5 of the network card's address when the platform
// tells a real one, else the advertising identifier, else the device's unique identifier. The id reaches
// every subscriber, at once or later. Main thread only.
class DeviceIDManager {
public:
    using DeviceIDHandler = std::function<void(const std::string& id)>;
    // The address a platform reports when it keeps the real one to itself.
    static constexpr const char* UnsupportMacAddress = "02:00:00:00:00:00";

    // Where the ids come from; a test sets its own.
    struct Sources {
        // The network card's address, empty when there is none; none when the platform failed.
        std::function<std::optional<std::string>()> macAddress;
        // Starts the request of the advertising identifier, whose answer may come later; false when it
        // cannot start.
        std::function<bool(std::function<void(std::string)> answer)> advertisingId;
        std::function<std::string()> uniqueId;
    };
    // The desktop's: the first network card that is not the loopback, no advertising identifier, and
    // the machine id of the system.
    static Sources DesktopSources();
    static void SetSources(Sources sources);

    // Subscribes to the id (every later lookup is told too) and leaves.
    static int AddDeviceIDHandler(DeviceIDHandler handler);
    static void RemoveDeviceIDHandler(int subscription);
    static void GetDeviceID();
    // The MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string calcMd5(const std::string& text);

private:
    static void Deliver(const std::string& id);

    static inline Sources sources_ = DesktopSources();
    static inline std::map<int, DeviceIDHandler> handlers_;
    static inline int next_ = 0;
};

}  // namespace morvane
