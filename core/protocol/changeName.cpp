/*
 * Sends the new name exactly as given, without checking it here.
 */
#include "core/protocol/changeName.h"

namespace morvane::protocol {

bool changeName::Create(const std::string& playerName) {
    return Protocol::Create() && joRequest->AddField("playerName", playerName);
}

}  // namespace morvane::protocol
