#pragma once

#include <memory>

#include "core/Protocol.h"
#include "data/gpInfo.h"

namespace morvane::protocol {

// Uses a grand prix item that stops point loss; the reply is the event's new state.
class useGpItem : public Protocol {
public:
    useGpItem() : Protocol("useGpItem") {}
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<morvane::gpInfo> gpInfo;
};

}  // namespace morvane::protocol
