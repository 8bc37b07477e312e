#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// The player's answer to the age question.
class registerAge : public Protocol {
public:
    enum AgeType : int32_t { age_over = 1, age_middle = 2, age_under = 3 };

    registerAge() : Protocol("registerAge") {}
    bool Create(AgeType ageType);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
