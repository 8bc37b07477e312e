/*
 * Draws the middle of the table from the rules engine's current state. Build makes the nodes and
 * has to run first, since Init and Refresh use the labels and seat plates without null checks.
 * Refresh then pulls the round, wall, sticks and scores, and binds the seat plates again through
 * Init when a player differs. Seat turns a relative seat into a player, while MemberOf goes the
 * other way for stamps and waves, which come by table seat.
 */
#include "mahjong/match/views/CenterPlate.h"

#include <algorithm>

#include "mahjong/match/views/CenterPlate_member.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Player.h"
#include "mahjong/rules/Yama.h"
#include "match/ingame/IngameAssetsBase.h"
#include "platform/ui/Image.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
constexpr float kPlate = 320;
// The score of relative seat p sits on the plate's side towards that seat.
constexpr platform::Vec2 kScore[4] = {{0, -122}, {108, -10}, {0, 122}, {-108, -10}};
// Its wind beside the score, its riichi stick between the score and the middle, its turn lamp on the edge.
constexpr platform::Vec2 kKaze[4] = {{-80, -122}, {108, 30}, {-80, 122}, {-108, 30}};
constexpr platform::Vec2 kReach[4] = {{0, -95}, {108, -42}, {0, 95}, {-108, -42}};
// With half the plate at 160, a lamp 8 thick centred at 152 ends at 156, just inside the edge.
constexpr platform::Vec2 kTeban[4] = {{0, -152}, {152, 0}, {0, 152}, {-152, 0}};
// Each seat's plate stands at the plate's corner to that seat's right, clear of the hands and ponds; the
// right seat's keeps in from the edge, where that seat's calls are laid.
constexpr platform::Vec2 kMember[4] = {{320, -300}, {290, 330}, {-320, 330}, {-320, -300}};
// Indexed by the prevailing wind and by a seat's own wind; both are masked with & 3, so an index
// of 4 wraps to the first.
const char* const kWinds[4] = {"東", "南", "西", "北"};

// The table seat is the local index plus the relative one, wrapped at 4: local 3 and relative 2
// give table seat 1. Callers allow for a null player.
const Player* Seat(int relative) {
    FieldData& field = FieldData::Current();
    return field.player((field.myPlayerIndex + relative) % 4);
}

}  // namespace

// The hand number counts from 0: ba 0, kyoku 0 and honba 2 read "東1局 2本場", and honba 0 adds
// nothing.
std::string CenterPlate::RoundText(int ba, int kyoku, int honba) {
    std::string text = std::string(kWinds[ba & 3]) + std::to_string(kyoku + 1) + "局";
    if (honba > 0) text += " " + std::to_string(honba) + "本場";
    return text;
}

// Later nodes are drawn over earlier ones, so the banner band has to be made after the plate and
// the seat plates it covers.
void CenterPlate::Build(platform::SceneObject* zoomLayer) {
    plate = Kit::Panel(*this, "Plate", Kit::Centered(0, 0, kPlate, kPlate), ThemePicture::Panel);
    plate->raycastTarget = false;
    textRound = Kit::Label(*plate, "Round", "", Kit::Centered(0, 48, 180, 56), Theme::Body());
    textRest = Kit::Label(*plate, "Rest", "残り", Kit::Centered(-22, -8, 72, 44), Theme::Small());
    // The picture of digit d sits at index d, which lets RefreshRest use a digit directly as the
    // index.
    for (size_t d = 0; d < number.size(); ++d)
        number[d] = LocalContent::LoadSprite("defalut/digit_" + std::to_string(d));
    const auto digit = [this](const char* name, float x) {
        platform::Image* image = Kit::Picture(*plate, name, nullptr, Kit::Centered(x, -8, 24, 36));
        image->SetColor(Theme::kInk);
        return image;
    };
    // The single digit's centre, 24, is midway between 14 and 34, so the count stays centred with
    // one digit or two.
    num10 = digit("num10", 14);
    num01 = digit("num01", 34);
    num = digit("num", 24);
    textReach = Kit::Label(*plate, "Reach", "", Kit::Centered(0, -60, 200, 40), Theme::Caption());
    for (int p = 0; p < 4; ++p)
        textScores[p] = Kit::Label(*plate, "Score" + std::to_string(p), "",
                                   Kit::Centered(kScore[p].x, kScore[p].y, 104, 44), Theme::Small());
    for (int p = 0; p < 4; ++p) {
        const std::string n = std::to_string(p);
        kaze[p] = Kit::Label(*plate, "Kaze" + n, "", Kit::Centered(kKaze[p].x, kKaze[p].y, 40, 40),
                             {Theme::kFontSmall, Theme::kWarning});
        reach[p] =
            Kit::Node<platform::Image>(*plate, "Reach" + n, Kit::Centered(kReach[p].x, kReach[p].y, 84, 8));
        reach[p]->SetColor({1, 1, 1, 1});
        reach[p]->raycastTarget = false;
        // The dot is a child of the stick, so Refresh shows and hides both through reach[p].
        auto* dot = Kit::Node<platform::Image>(*reach[p], "Dot", Kit::Centered(0, 0, 8, 8));
        dot->SetColor(Theme::kWarning);
        dot->raycastTarget = false;
        // Seats 0 and 2 sit below and above the middle, so their lamps lie flat at 140 by 8; the
        // side seats swap the two sizes.
        const bool across = p % 2 == 0;
        teban[p] = Kit::Node<platform::Image>(
            *plate, "Teban" + n, Kit::Centered(kTeban[p].x, kTeban[p].y, across ? 140 : 8, across ? 8 : 140));
        teban[p]->SetColor(Theme::kAccent);
        teban[p]->raycastTarget = false;
        members[p] = Kit::Node<CenterPlate_member>(*this, "Member" + n,
                                                   Kit::Centered(kMember[p].x, kMember[p].y, 260, 120));
        members[p]->Build(zoomLayer);
    }
    // A hand's end is announced on a dark band across the table, over the plate.
    bannerBand = Kit::Node<platform::Image>(*this, "BannerBand", Kit::Centered(0, 0, 1080, 170));
    bannerBand->SetColor({0.05f, 0.05f, 0.08f, 0.9f});
    bannerBand->raycastTarget = false;
    textBanner = Kit::Label(*bannerBand, "Banner", "", Kit::Fill(), {Theme::kFontLarge, Theme::kAccent});
    // The band and the plate must start in opposite states: Refresh looks only at the band to
    // decide whether to switch both.
    bannerBand->SetActive(false);
}

void CenterPlate::Init() {
    for (int p = 0; p < 4; ++p) {
        // The dash stays until the next Refresh writes the points, also when MemberOf was the
        // caller.
        textScores[p]->SetText("-");
        const Player* seat = Seat(p);
        // The first dealer is table seat 0.
        members[p]->Init(seat, seat ? seat->ranking() : -1,
                         (FieldData::Current().myPlayerIndex + p) % 4 == 0);
    }
}

// Compares player pointers, so a new Player object counts as a change but new data inside the same
// object does not. Two nulls match, which leaves an empty seat alone.
bool CenterPlate::SeatsChanged() const {
    for (int p = 0; p < 4; ++p)
        if (members[p]->player != Seat(p)) return true;
    return false;
}

// Binding comes first because Init resets the scores and turn frames; the loop further down then
// writes the current values over them.
void CenterPlate::Refresh(int turn, const std::string& banner) {
    if (SeatsChanged()) Init();
    // The counter sticks go with the riichi sticks under the hand's name, which the plate keeps short.
    textRound->SetText(RoundText(S::BA, S::KYOKU, 0));
    RefreshRest(Yama::Instance().Rest());
    // One honba and two riichi sticks read "1本場 リーチ棒 2". The space is added only after a first
    // part, and with neither the label is empty.
    std::string sticks = S::honba > 0 ? std::to_string(S::honba) + "本場" : "";
    if (S::taku_ree > 0)
        sticks += (sticks.empty() ? "" : " ") + std::string("リーチ棒 ") + std::to_string(S::taku_ree);
    textReach->SetText(sticks);
    for (int p = 0; p < 4; ++p) {
        const Player* seat = Seat(p);
        textScores[p]->SetText(seat ? std::to_string(seat->Points()) : "-");
        textScores[p]->SetColor(p == turn ? Theme::kAccent : Theme::kInk);
        kaze[p]->SetText(seat ? kWinds[seat->kaze() & 3] : "");
        // Index 0 already counts as a riichi; only a negative index or an empty seat hides the
        // stick.
        reach[p]->SetActive(seat && seat->reachHaiIndex >= 0);
        teban[p]->SetActive(p == turn);
        members[p]->SetRanking(seat ? seat->ranking() : -1);
        members[p]->ShowTeban(p == turn);
        members[p]->RefreshIcon();
    }
    textBanner->SetText(banner);
    // The band takes the plate's place while it shows.
    if (bannerBand->ActiveSelf() == banner.empty()) {
        // Reached only when the band's state disagrees with the text, so going from one banner to
        // another changes just the words.
        bannerBand->SetActive(!banner.empty());
        plate->SetActive(banner.empty());
    }
}

// Negative counts take the single-digit branch, where max turns -3 into picture 0. In the other
// branch 70 gives pictures 7 and 0; the % 10 on the tens keeps the index within the ten pictures
// even from 100 up.
void CenterPlate::RefreshRest(int rest) {
    if (!num || !num10 || !num01) return;
    const bool single = rest < 10;
    const auto picture = [this](int d) { return number[static_cast<size_t>(d)]; };
    num->SetActive(single);
    num10->SetActive(!single);
    num01->SetActive(!single);
    if (single) {
        num->SetSprite(picture(std::max(0, rest)));
    } else {
        num10->SetSprite(picture(rest / 10 % 10));
        num01->SetSprite(picture(rest % 10));
    }
}

CenterPlate_member* CenterPlate::MemberOf(int who) {
    if (who < 0 || who > 3) return nullptr;
    // A stamp or wave may come before the first refresh has bound the plates.
    if (SeatsChanged()) Init();
    // In C++ the remainder of a negative number is negative, hence the + 4: table seat 0 seen from
    // local seat 3 gives -3, then 1, the right-hand plate.
    CenterPlate_member* member = members[((who - FieldData::Current().myPlayerIndex) % 4 + 4) % 4];
    return member && member->player ? member : nullptr;
}

// A missing asset set or an unbound seat drops the stamp here; a null picture is dropped by the
// seat plate itself.
void CenterPlate::ShowShutamp(int who, int stampId) {
    const IngameAssetsBase* assets = IngameAssetsBase::Instance();
    CenterPlate_member* member = MemberOf(who);
    if (assets && member) member->ShowShutamp(assets->GetShutamp(stampId));
}

void CenterPlate::ShakeCyalume(int who, const std::vector<int>& cyalumeIdList) {
    if (CenterPlate_member* member = MemberOf(who)) member->ShakeCyalume(cyalumeIdList);
}

}  // namespace morvane::mahjong
