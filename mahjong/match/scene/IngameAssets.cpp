/*
 * Maps tile codes to the flat tile pictures and loads the pictures a match needs for its seats.
 * Init reads the current table and the start data, so both must be filled before it runs.
 */
#include "mahjong/match/scene/IngameAssets.h"

#include "mahjong/match/state/Game.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "ui/widgets/Common_Card_Base.h"

namespace morvane::mahjong {

int IngameAssets::Pai2DIndex(int code) {
    if (code <= 0) return 0;
    // The low four bits are the number, bits 4 and 5 the suit: 0x13 is the three of circles, index
    // 13. With the red bit set, the number of a suited tile is ignored.
    const int n = code & 0xF;
    const bool red = (code & MahjongConst::AKAHAI_BIT) != 0;
    int index = 0;
    switch (code & 0x30) {
        case 0x00:
            index = red ? 10 : n;
            break;
        case 0x10:
            index = red ? 20 : n + 10;
            break;
        case 0x20:
            index = red ? 30 : n + 20;
            break;
        // Honours have no red picture, so the red bit is not looked at: 0x31 gives 31.
        default:
            index = n + 30;
            break;
    }
    // The hidden code falls among the honours, past the last of them.
    return index > 0 && index < kPai2DCount ? index : 0;
}

void IngameAssets::Init() {
    const FieldData& field = FieldData::Current();
    for (int seat = 0; seat < 4; ++seat) {
        const Player* player = field.player(seat);
        if (!player) continue;
        LoadIconFace(player->iconId);
        if (player->oshiCardId != 0)
            Common_Card_Base::CacheCardImage(player->oshiCardId, Common_Card_Base::card_small);
    }
    if (const Player* me = field.MyPlayer()) LoadGuideAsset(me->oshiMemberId);
    const std::vector<int32_t>& stamps = Game::Instance().startGameInfo.shutampList;
    if (!stamps.empty()) LoadStamp(std::vector<int>(stamps.begin(), stamps.end()));
}

std::shared_ptr<platform::Sprite> IngameAssets::GetPai2D(int code, bool sideways) const {
    // Pai2DIndex returns 0 for whatever falls outside the pictures, so the index fits both arrays.
    const auto index = static_cast<size_t>(Pai2DIndex(code));
    return sideways ? pai2d_yoko[index] : pai2d[index];
}

std::shared_ptr<platform::Sprite> IngameAssets::GetShutamp(int stampId) const {
    if (stampId == 0) return nullptr;
    if (auto picture = IngameAssetsBase::GetShutamp(stampId)) return picture;
    return spriteShutampDefault;
}

}  // namespace morvane::mahjong
