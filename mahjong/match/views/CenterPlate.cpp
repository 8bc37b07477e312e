#include "mahjong/match/views/CenterPlate.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Player.h"
#include "mahjong/rules/Yama.h"
#include "platform/ui/Image.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
constexpr float kPlate = 320;
// The score of relative seat p sits on the plate's side towards that seat.
constexpr platform::Vec2 kScore[4] = {{0, -122}, {108, -10}, {0, 122}, {-108, -10}};

}  // namespace

std::string CenterPlate::RoundText(int ba, int kyoku, int honba) {
    static const char* const winds[4] = {"東", "南", "西", "北"};
    std::string text = std::string(winds[ba & 3]) + std::to_string(kyoku + 1) + "局";
    if (honba > 0) text += " " + std::to_string(honba) + "本場";
    return text;
}

void CenterPlate::Init() {
    plate = Kit::Panel(*this, "Plate", Kit::Centered(0, 0, kPlate, kPlate), ThemePicture::Panel);
    plate->raycastTarget = false;
    textRound = Kit::Label(*plate, "Round", "", Kit::Centered(0, 48, 180, 56), Theme::Body());
    textRest = Kit::Label(*plate, "Rest", "", Kit::Centered(0, -8, 120, 44), Theme::Small());
    textReach = Kit::Label(*plate, "Reach", "", Kit::Centered(0, -60, 200, 40), Theme::Caption());
    for (int p = 0; p < 4; ++p)
        textScores[p] = Kit::Label(*plate, "Score" + std::to_string(p), "",
                                   Kit::Centered(kScore[p].x, kScore[p].y, 104, 44), Theme::Small());
    // A hand's end is announced on a dark band across the table, over the plate.
    bannerBand = Kit::Node<platform::Image>(*this, "BannerBand", Kit::Centered(0, 0, 1080, 170));
    bannerBand->SetColor({0.05f, 0.05f, 0.08f, 0.9f});
    bannerBand->raycastTarget = false;
    textBanner = Kit::Label(*bannerBand, "Banner", "", Kit::Fill(), {Theme::kFontLarge, Theme::kAccent});
    bannerBand->SetActive(false);
}

void CenterPlate::Refresh(int turn, const std::string& banner) {
    FieldData& field = FieldData::Current();
    // The counter sticks go with the riichi sticks under the hand's name, which the plate keeps short.
    textRound->SetText(RoundText(S::BA, S::KYOKU, 0));
    textRest->SetText("残り " + std::to_string(Yama::Instance().Rest()));
    std::string sticks = S::honba > 0 ? std::to_string(S::honba) + "本場" : "";
    if (S::taku_ree > 0)
        sticks += (sticks.empty() ? "" : " ") + std::string("リーチ棒 ") + std::to_string(S::taku_ree);
    textReach->SetText(sticks);
    for (int p = 0; p < 4; ++p) {
        const Player* seat = field.player((field.myPlayerIndex + p) % 4);
        textScores[p]->SetText(seat ? std::to_string(seat->Points()) : "");
        textScores[p]->SetColor(p == turn ? Theme::kAccent : Theme::kInk);
    }
    textBanner->SetText(banner);
    // The band takes the plate's place while it shows.
    if (bannerBand->ActiveSelf() == banner.empty()) {
        bannerBand->SetActive(!banner.empty());
        plate->SetActive(banner.empty());
    }
}

}  // namespace morvane::mahjong
