#pragma once

namespace morvane {

// How much of each frame is scrambled: level1 the fields, level2 everything after the flag byte. The
// server's level byte is kept as sent, so values above 2 may appear; they scramble nothing.
enum class SocketSecurityLevel : int { none = 0, level1 = 1, level2 = 2 };

}  // namespace morvane
