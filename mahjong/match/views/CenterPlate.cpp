#include "mahjong/match/views/CenterPlate.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Player.h"
#include "mahjong/rules/Yama.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
constexpr float kPlate = 300;
// The score of relative seat p sits on the plate's side towards that seat.
constexpr platform::Vec2 kScore[4] = {{0, -115}, {97, 20}, {0, 115}, {-97, 20}};

}  // namespace

std::string CenterPlate::RoundText(int ba, int kyoku, int honba) {
    static const char* const winds[4] = {"東", "南", "西", "北"};
    std::string text = std::string(winds[ba & 3]) + std::to_string(kyoku + 1) + "局";
    if (honba > 0) text += " " + std::to_string(honba) + "本場";
    return text;
}

void CenterPlate::Init() {
    auto* plate = Kit::Panel(*this, "Plate", Kit::Centered(0, 0, kPlate, kPlate), ThemePicture::Panel);
    plate->raycastTarget = false;
    textRound = Kit::Label(*plate, "Round", "", Kit::Centered(0, 40, 200, 56), Theme::Body());
    textRest = Kit::Label(*plate, "Rest", "", Kit::Centered(0, -15, 130, 44), Theme::Small());
    textReach = Kit::Label(*plate, "Reach", "", Kit::Centered(0, -62, 200, 40), Theme::Caption());
    for (int p = 0; p < 4; ++p)
        textScores[p] = Kit::Label(*plate, "Score" + std::to_string(p), "",
                                   Kit::Centered(kScore[p].x, kScore[p].y, 104, 44), Theme::Small());
    textBanner =
        Kit::Label(*this, "Banner", "", Kit::Centered(0, 0, 600, 140), {Theme::kFontLarge, Theme::kAccent});
}

void CenterPlate::Refresh(int turn, const std::string& banner) {
    FieldData& field = FieldData::Current();
    textRound->SetText(RoundText(S::BA, S::KYOKU, S::honba));
    textRest->SetText("残り " + std::to_string(Yama::Instance().Rest()));
    textReach->SetText(S::taku_ree > 0 ? "リーチ棒 " + std::to_string(S::taku_ree) : "");
    for (int p = 0; p < 4; ++p) {
        const Player* seat = field.player((field.myPlayerIndex + p) % 4);
        textScores[p]->SetText(seat ? std::to_string(seat->Points()) : "");
        textScores[p]->SetColor(p == turn ? Theme::kAccent : Theme::kInk);
    }
    textBanner->SetText(banner);
    textBanner->SetActive(!banner.empty());
}

}  // namespace morvane::mahjong
