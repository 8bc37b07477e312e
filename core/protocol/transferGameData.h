#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Takes over an existing account on this device by mail address and password. The password lives in
// this request only and is never logged. The reply's ids replace the player's identity and are stored
// at once; the device key stays.
class transferGameData : public Protocol {
public:
    transferGameData() : Protocol("transferGameData") {}
    bool Create(const std::string& deviceName, const std::string& mailAddress, const std::string& password);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    // The reading the three account transfers share.
    static bool ReadTakenOverAccount(const JSONObject& reply);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
