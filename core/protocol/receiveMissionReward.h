#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Collects mission rewards. Each text is a list of decimal ids joined by "|", empty when it names
// nothing; the refreshed player records carry the rewards.
class receiveMissionReward : public Protocol {
public:
    receiveMissionReward() : Protocol("receiveMissionReward") {}
    bool Create(const std::string& missionSeqs, const std::string& missionIds,
                const std::string& eventMissionIds);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
