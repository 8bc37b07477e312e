/*
 * Adds the chosen syogoId once the envelope has been created.
 */
#include "core/protocol/changeSyogo.h"

namespace morvane::protocol {

bool changeSyogo::Create(int32_t syogoId) {
    return Protocol::Create() && joRequest->AddField("syogoId", syogoId);
}

}  // namespace morvane::protocol
