/*
 * Fills the birthday panel in two independent steps: SetData looks up the bonus's card and puts a
 * Common_Card under the card node, and SetTextuer shows the banner once its picture is there.
 * Missing nodes, cards or textures are passed over silently.
 */
#include "outgame/events/BirthdayBonusItem.h"

#include "data/MasterData.h"
#include "platform/render/Texture.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

void BirthdayBonusItem::SetData(const userBirthdayLoginBonus& birthday, std::function<void()> load) {
    bonus = birthday;
    onLoad = std::move(load);
    const auto& cards = MasterData::Instance().mstIdolCardList;
    const MstIdolCard* card = cards ? cards->FindByCardId(bonus.cardId) : nullptr;
    if (!card || !goCardNode) return;
    common_card = platform::Instantiate<Common_Card>(cardTemplate, goCardNode);
    if (!common_card) return;
    // The callback is bound through a guarded reference, because the card's picture may finish
    // loading after this panel is gone.
    common_card->SetCardData(card, nullptr,
                             platform::Guard(RefAs<BirthdayBonusItem>(),
                                             [](BirthdayBonusItem& self) {
                                                 if (self.onLoad) self.onLoad();
                                             }),
                             nullptr, false);
}

void BirthdayBonusItem::SetTextuer(std::shared_ptr<platform::Texture> texture) {
    if (!imgBanner || !texture) return;
    // The renderer samples every texture clamped, so the banner's edges never wrap.
    imgBanner->SetTexture(std::move(texture));
    imgBanner->SetActive(true);
}

}  // namespace morvane
