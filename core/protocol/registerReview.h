#pragma once

#include "core/Protocol.h"

namespace morvane::protocol {

// The player's answer to the store-review request (a JSON bool on the wire).
class registerReview : public Protocol {
public:
    registerReview() : Protocol("registerReview") {}
    bool Create(bool isReviewed);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
