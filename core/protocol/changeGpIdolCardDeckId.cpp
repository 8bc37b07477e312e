/*
 * Sends the chosen deck id; false means the envelope or field failed.
 */
#include "core/protocol/changeGpIdolCardDeckId.h"

namespace morvane::protocol {

bool changeGpIdolCardDeckId::Create(int32_t setCardDeckId) {
    return Protocol::Create() && joRequest->AddField("setCardDeckId", setCardDeckId);
}

}  // namespace morvane::protocol
