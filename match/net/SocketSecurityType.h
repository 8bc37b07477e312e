#pragma once

namespace morvane {

// The digest that makes a connection's scrambling key, as the server names it.
enum class SocketSecurityType : int { unknown = -1, MD5 = 1, SHA256 = 11, SHA512 = 12 };

}  // namespace morvane
