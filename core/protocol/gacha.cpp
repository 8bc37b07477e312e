#include "core/protocol/gacha.h"

#include "core/GameData.h"
#include "core/protocol/ReplyFields.h"
#include "data/RecordFields.h"

namespace morvane::protocol {

bool gacha::Create(int32_t gachaId, int32_t memberId) {
    return Protocol::Create() && joRequest->AddField("gachaId", gachaId) &&
           joRequest->AddField("memberId", memberId);
}

bool gacha::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    GameData& game = GameData::Instance();
    game.gacha_prizeType = jo.GetInt("prizeType", 0);
    game.gacha_winPrizeList = RecordFields::Records<winPrize>(jo.GetField("winPrizeList"));
    game.getKiramekiPt = jo.GetInt("getKiramekiPt", 0);
    game.gacha_omakeList = RecordFields::Records<GachaReward>(jo.GetField("omakeList"));
    game._cardLevelUpInfoList = ReplyFields::List<cardLevelUpInfoList>(jo, "cardLevelUpInfoList");
    if (!game._cardLevelUpInfoList) game._cardLevelUpInfoList = std::make_shared<cardLevelUpInfoList>();
    return true;
}

}  // namespace morvane::protocol
