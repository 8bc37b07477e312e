/*
 * Identifies the card by its 64-bit serial number, added to the envelope.
 */
#include "core/protocol/changeHomeLockCard.h"

namespace morvane::protocol {

bool changeHomeLockCard::Create(int64_t cardSerialNo) {
    return Protocol::Create() && joRequest->AddField("cardSerialNo", cardSerialNo);
}

}  // namespace morvane::protocol
