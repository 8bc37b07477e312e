#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Protocol.h"

namespace morvane::protocol {

// Fetches the master tables of one group. The changed tables are saved by the caller once, after the
// last group.
class getMasterData : public Protocol {
public:
    getMasterData() : Protocol("getMasterData") {}
    // A null or empty list asks for "all".
    bool Create(int32_t groupId, const std::vector<std::string>* tableNames);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
