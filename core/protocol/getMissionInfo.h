#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/MstMissionList.h"

namespace morvane::protocol {

// The event missions, filled from this reply and not from the cached mission table.
class getMissionInfo : public Protocol {
public:
    enum MissionGetType : int32_t { type_all = 1, type_daily = 2 };

    getMissionInfo() : Protocol("getMissionInfo") {}
    bool Create(MissionGetType type);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<MstMissionList> mstMissionEventList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
