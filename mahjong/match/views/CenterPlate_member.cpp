#include "mahjong/match/views/CenterPlate_member.h"

#include <string>

#include "mahjong/match/views/PlayerLooks.h"
#include "mahjong/rules/Player.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane::mahjong {
namespace {

constexpr platform::Vec2 kSize{260, 120};
constexpr platform::Vec2 kIcon{-88, 0};
constexpr platform::Vec2 kCard{-26, 0};
// Without a title the icon and card drop to the middle of the name's column; without a card the icon
// takes half of the card's room.
constexpr float kNoTitleDrop = -18;
constexpr float kNoCardShift = 28;

}  // namespace

void CenterPlate_member::Build() {
    frame_teban = Kit::Node<platform::Image>(*this, "Teban", Kit::Centered(0, 0, kSize.x + 12, kSize.y + 12));
    frame_teban->SetColor(Theme::kAccent);
    frame_teban->raycastTarget = false;
    plate = Kit::Panel(*this, "Plate", Kit::Centered(0, 0, kSize), ThemePicture::Panel);
    plate->raycastTarget = false;
    node_icon =
        Kit::Node<platform::SceneObject>(*plate, "node_icon", Kit::Centered(kIcon.x, kIcon.y, 64, 64));
    icon_face = Kit::Node<platform::Image>(*node_icon, "icon_face", Kit::Fill());
    icon_face->raycastTarget = false;
    node_card_s =
        Kit::Node<platform::SceneObject>(*plate, "node_card_s", Kit::Centered(kCard.x, kCard.y, 48, 64));
    instance_card =
        platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_small), node_card_s);
    text_name = Kit::Label(*plate, "text_name", "", Kit::Centered(62, 24, 132, 40), Theme::Caption());
    auto* syogo = Kit::Node<platform::SceneObject>(*plate, "node_syogo", Kit::Centered(62, -22, 132, 34));
    instance_syogo = platform::Instantiate<SyougouUI>(SyougouUI::Standard({132, 34}), syogo);
    icon_ranking = Kit::Label(*plate, "icon_ranking", "", Kit::Centered(-100, 40, 60, 28),
                              {Theme::kFontCaption, Theme::kAccent});
    icon_chichamark = Kit::Label(*plate, "icon_chichamark", "起家", Kit::Centered(-100, -40, 60, 28),
                                 {Theme::kFontCaption, Theme::kWarning});
    Init(nullptr, -1, false);
}

void CenterPlate_member::Init(const Player* seat, int rank, bool isChicha) {
    player = seat;
    if (plate) plate->SetActive(seat != nullptr);
    PlayerLooks::ShowName(text_name, seat);
    RefreshIcon();
    const bool hasCard = seat && seat->oshiCardId != 0;
    if (instance_card) {
        instance_card->SetActive(hasCard);
        if (hasCard) instance_card->SetCardData(seat->oshiCardId, nullptr, nullptr, nullptr, true);
    }
    const bool hasTitle = seat && seat->syogoId != 0;
    if (instance_syogo) {
        instance_syogo->SetActive(hasTitle);
        if (hasTitle) instance_syogo->SetData(seat->syogoId, seat->syogoCnt);
    }
    const float drop = hasTitle ? 0 : kNoTitleDrop;
    if (node_card_s) node_card_s->Rect().anchoredPosition = {kCard.x, kCard.y + drop};
    if (node_icon)
        node_icon->Rect().anchoredPosition = {kIcon.x + (hasCard ? 0 : kNoCardShift), kIcon.y + drop};
    SetRanking(seat ? rank : -1);
    SetChicha(seat && isChicha);
    ShowTeban(false);
}

void CenterPlate_member::SetRanking(int rank) {
    if (!icon_ranking) return;
    const bool shown = rank >= 0 && rank < 4;
    icon_ranking->SetActive(shown);
    if (shown) icon_ranking->SetText(std::to_string(rank + 1) + "位");
}

void CenterPlate_member::SetChicha(bool isChicha) {
    if (icon_chichamark) icon_chichamark->SetActive(isChicha);
}

void CenterPlate_member::ShowTeban(bool shown) {
    if (frame_teban) frame_teban->SetActive(shown && player);
}

void CenterPlate_member::RefreshIcon() {
    if (!icon_face) return;
    std::shared_ptr<platform::Sprite> face = PlayerLooks::Face(player);
    node_icon->SetActive(face != nullptr);
    if (face && face != icon_face->GetSprite()) icon_face->SetSprite(std::move(face));
}

}  // namespace morvane::mahjong
