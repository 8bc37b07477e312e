#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"

namespace morvane::protocol {

// One gacha draw. Its results go to the session (GameData), where the gacha scene reads them; the
// prize list, the bonus list and the card level-ups are replaced on every successful draw.
class gacha : public Protocol {
public:
    enum PRIZETYPE : int32_t { CARD = 1, ICON = 2 };

    gacha() : Protocol("gacha") {}
    bool Create(int32_t gachaId, int32_t memberId);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
