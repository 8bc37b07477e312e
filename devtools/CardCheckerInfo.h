#pragma once
// Partial: no zoom to the full-size card viewer, which is not built yet.

#include <vector>

#include "data/MstIdolCardList.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace morvane {

class Common_Card;

// The detail of one card in the out-game checker: its picture (or the picture of the card it evolved
// from), name, id, how it is obtained and its period, paging through the list it was opened from.
class CardCheckerInfo : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    void Show(const MstIdolCard& card, std::vector<MstIdolCard> list);
    void SetCardInfo();
    void OnCardBefore();
    void OnCardAfter();
    void OnCardChange(bool isNext);
    void OnClose();

    // Scene data.
    platform::SceneObject* cardNode = nullptr;
    platform::Template templateCard;
    Common_Card* common_card = nullptr;
    platform::Text *txtName = nullptr, *txtCardId = nullptr, *txtCardGet = nullptr, *txtSkillPeriod = nullptr;
    platform::Button *btnBefore = nullptr, *btnAfter = nullptr;

    MstIdolCard mstIdolCard;
    std::vector<MstIdolCard> mstIdolCards;
    int mstIndex = -1;

private:
    void SetCardImg();
};

}  // namespace morvane
