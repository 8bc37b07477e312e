#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/jigsawPuzzleInfo.h"

namespace morvane::protocol {

// Chooses the member whose jigsaw picture is being completed; the reply is the event's new state.
class setJigsawPuzzleMember : public Protocol {
public:
    setJigsawPuzzleMember() : Protocol("setJigsawPuzzleMember") {}
    bool Create(int32_t memberId);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<morvane::jigsawPuzzleInfo> jigsawPuzzleInfo;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
