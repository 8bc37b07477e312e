#pragma once

#include <vector>

#include "data/MstIdolCardList.h"
#include "outgame/cards/CardView.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace morvane {

class Common_Card;

// The detail of one card in the out-game checker: its picture (or the picture of the card it evolved
// from), name, id, how it is obtained and its period, paging through the list it was opened from. A tap
// on the picture opens the picture shown in the full-size card viewer, the popup dimmed behind it.
class CardCheckerInfo : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    void Show(const MstIdolCard& card, std::vector<MstIdolCard> list);
    void SetCardInfo();
    void OnCardBefore();
    void OnCardAfter();
    void OnCardZoom();
    void OnCardChange(bool isNext);
    void OnClose();

    // Scene data.
    platform::SceneObject* cardNode = nullptr;
    platform::Template templateCard;
    Common_Card* common_card = nullptr;
    platform::Text *txtName = nullptr, *txtCardId = nullptr, *txtCardGet = nullptr, *txtSkillPeriod = nullptr;
    platform::Button *btnBefore = nullptr, *btnAfter = nullptr;
    platform::Template templateCardView;
    platform::SceneObject* goDark = nullptr;

    MstIdolCard mstIdolCard;
    std::vector<MstIdolCard> mstIdolCards;
    int mstIndex = -1;

private:
    void SetCardImg();

    // The viewer opened and not yet closed: a second tap while its picture is still on the way, when
    // the viewer is not shown and lets taps through, opens no second one.
    platform::Ref<CardView> cardView;
};

}  // namespace morvane
