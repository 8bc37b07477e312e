/*
 * Sends the card's 64-bit serial number, so the parameter must stay int64_t.
 */
#include "core/protocol/changeOshiIdolCard.h"

namespace morvane::protocol {

bool changeOshiIdolCard::Create(int64_t cardSerialNo) {
    return Protocol::Create() && joRequest->AddField("cardSerialNo", cardSerialNo);
}

}  // namespace morvane::protocol
