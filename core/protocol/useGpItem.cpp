/*
 * Keeps the grand prix state from a reply that passed the common reading.
 */
#include "core/protocol/useGpItem.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool useGpItem::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    gpInfo = ReplyFields::Record<morvane::gpInfo>(*joResult, "gpInfo");
    return true;
}

}  // namespace morvane::protocol
