#pragma once

namespace platform {

// Facts of the device and the installed application.
struct DeviceFacts {
    // The platform's identifier of the application (its store id).
    static constexpr const char* ApplicationIdentifier = "jp.zep52.mahjong";
};

}  // namespace platform
