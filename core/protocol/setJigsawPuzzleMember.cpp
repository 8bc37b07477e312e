/*
 * Sends the chosen member's id behind the common envelope and keeps the event state the reply
 * brings back.
 */
#include "core/protocol/setJigsawPuzzleMember.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool setJigsawPuzzleMember::Create(int32_t memberId) {
    return Protocol::Create() && joRequest->AddField("memberId", memberId);
}

bool setJigsawPuzzleMember::Parse(std::unique_ptr<JSONObject> reply) {
    // A failed reply ends here, so the earlier jigsawPuzzleInfo stays.
    if (!Protocol::Parse(std::move(reply))) return false;
    jigsawPuzzleInfo = ReplyFields::Record<morvane::jigsawPuzzleInfo>(*joResult, "jigsawPuzzleInfo");
    return true;
}

}  // namespace morvane::protocol
