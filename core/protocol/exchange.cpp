#include "core/protocol/exchange.h"

namespace morvane::protocol {

bool exchange::Create(int32_t goodsId) {
    return Protocol::Create() && joRequest->AddField("goodsId", goodsId);
}

}  // namespace morvane::protocol
