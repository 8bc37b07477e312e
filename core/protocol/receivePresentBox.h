#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Protocol.h"
#include "data/cardLevelUpInfoList.h"
#include "data/userFriendPresentBoxList.h"
#include "data/userPresentBoxList.h"

namespace morvane::protocol {

// Receives one present or a page of presents in bulk; the reply gives the boxes after the receipt and
// the card level-ups it caused, which also become the session's latest level-ups.
class receivePresentBox : public Protocol {
public:
    receivePresentBox() : Protocol("receivePresentBox") {}
    // presentBoxType: the box, 1 or 2. "isBulk" goes out as the number 1 or 0, not as a JSON bool.
    bool Create(int32_t presentBoxType, bool isBulk, int64_t presentSeq);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    // Shown when the receipt brought no card level-up.
    std::string resultMsg;
    // A newly earned title is to be announced.
    bool isDispSyogoDialog = false;
    std::shared_ptr<morvane::userPresentBoxList> userPresentBoxList;
    std::shared_ptr<morvane::userFriendPresentBoxList> userFriendPresentBoxList;
    std::shared_ptr<morvane::cardLevelUpInfoList> cardLevelUpInfoList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
