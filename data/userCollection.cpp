/*
 * Fills a member's collection summary and joins it with the member master table, which therefore
 * has to be loaded before parsing.
 */
#include "data/userCollection.h"

#include "data/MasterData.h"
#include "data/RecordFields.h"

namespace morvane {

bool userCollection::ParseJSON(const JSONObject& json) {
    memberId = json.GetInt("memberId", 0);
    const MstIdolMember* master = MasterData::Instance().mstIdolMemberList->FindById(memberId);
    // Copied, so the record does not point into the table.
    mstIdol = master ? std::make_shared<const MstIdolMember>(*master) : nullptr;
    mstCardCnt = json.GetInt("mstCardCnt", 0);
    isNew = json.GetBool("isNew", false);
    if (!json.HasField("userCardCntList")) return true;
    userCardCntList = RecordFields::Records<userCardCnt>(json.GetField("userCardCntList"));
    return true;
}

}  // namespace morvane
