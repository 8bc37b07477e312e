#pragma once

#include <exception>
#include <string_view>

namespace platform {
class SceneObject;
}

namespace morvane {

// The game's logging facade. Every part of the system logs through it, and it writes nothing: no
// message, key, token or password ever reaches a sink from here.
class Debug {
public:
    static void Log(std::string_view /*message*/) {}
    static void Log(std::string_view /*message*/, const platform::SceneObject* /*context*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/, const platform::SceneObject* /*context*/) {}
    static void LogError(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/, const platform::SceneObject* /*context*/) {}
    static void LogException(const std::exception& /*exception*/) {}
    static void Break() {}
    static constexpr bool IsEnable() { return false; }
};

}  // namespace morvane
