#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Registers this device and receives its device key, with the master versions to start from.
class createDeviceKey : public Protocol {
public:
    createDeviceKey() : Protocol("createDeviceKey") {}
    bool Create(const std::string& clientDeviceKey);
    // Stores the key at once; a refused reply empties the master-data store in memory.
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::string deviceKey;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
