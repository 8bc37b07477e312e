/*
 * Fills one featured card entry. SetData looks the card up in the master data, creates its widget
 * and sets the labels, TextsOf builds the two bonus texts for the gacha type, and Rate formats the
 * percentages in them.
 */
#include "outgame/events/GachaInformationCardItem.h"

#include "data/MasterData.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

// The two fixed decimals guarantee a point, which stops the stripping before it reaches the whole
// part: 1000 becomes "10.00", then "10." and at last "10", while 0 ends as "0".
std::string GachaInformationCardItem::Rate(int stored) {
    std::string text = platform::Format("{0:F2}", stored / 100.0);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

GachaInformationCardItem::Texts GachaInformationCardItem::TextsOf(const MstIdolCard& card, int gachaType) {
    // Types 5 and 6 show no bonus, so both texts come back empty.
    if (gachaType == 5 || gachaType == 6) return {};
    // Both texts are markup; the periods come from the master data and are shown as written.
    Texts normal{platform::Format("特攻：{0}％", Rate(card.baseSuicidePctg)),
                 "特攻期間 ： " + platform::EscapeMarkup(card.sucidePeriod)};
    // The super bonus needs both a type of 1 or 7 and a card flagged for it; it is then put in
    // front of the normal texts, not in their place.
    if ((gachaType != 1 && gachaType != 7) || !card.isSuperBoostCard) return normal;
    return {platform::Format("<color=#FF3683FF>超特攻：{0}%</color>  {1}", Rate(card.superBoostPctg),
                             normal.special),
            "<color=#FF3683FF>超特攻期間 ： " + platform::EscapeMarkup(card.superBoostPeriod) + "</color>\n" +
                normal.info};
}

void GachaInformationCardItem::SetData(int cardId, int gachaType) {
    // Cleared before the lookup, so that an unknown card id leaves blank labels.
    for (platform::Text* text : {txtCardName, txtInfo, txtSpecial}) {
        if (text) text->SetText("");
    }
    const auto& cards = MasterData::Instance().mstIdolCardList;
    const MstIdolCard* card = cards ? cards->FindByCardId(cardId) : nullptr;
    if (!card) return;
    if (cardNode) {
        if (auto* widget = platform::Instantiate<Common_Card>(cardTemplate, cardNode))
            widget->SetCardData(card, nullptr, nullptr, nullptr, true);
    }
    if (txtCardName) txtCardName->SetText(card->cardName);
    const Texts texts = TextsOf(*card, gachaType);
    if (txtSpecial) txtSpecial->SetText(texts.special);
    if (txtInfo) txtInfo->SetText(texts.info);
}

}  // namespace morvane
