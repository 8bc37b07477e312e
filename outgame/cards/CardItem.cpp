/*
 * Fills a reusable list cell with one of two faces: an owned card or the season plate of a card
 * the player lacks. SetCardData first has Initialize hide both faces and drop the previous card,
 * then switches on the parts of the face it needs. The card picture survives these resets, while
 * the stored userIdolCard decides whether a tap still counts. Scene parts may be null, and the
 * steps that use them are then skipped.
 */
#include "outgame/cards/CardItem.h"

#include "outgame/cards/CardTexts.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/ImageLoder.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

// Levels at or above the maximum count as full: with maxLevel 80, level 79 gives a white "79" and
// level 80 a yellow "MAX". The bonus on the second line stays white in both cases.
std::string CardItem::OwnedText(const MstIdolCard& record, const morvane::userIdolCard& card) {
    const bool max = card.level >= record.maxLevel;
    const std::string level = max ? "MAX" : std::to_string(card.level);
    return std::string("<color=#") + (max ? CardData::maxColor : CardData::normalColor) + ">" + level +
           "</color>\n<color=#FFFFFFFF>" + CardTexts::Percent(card.suicidePctg) + "</color>";
}

// Returns the cell to an empty state whichever face it showed before. It can be run repeatedly,
// since the picture is created on the first run that has a node and kept afterwards.
void CardItem::Initialize() {
    userIdolCard.reset();
    if (cardData.node) cardData.node->SetActive(false);
    if (cardData.txt) {
        cardData.txt->SetText("");
        cardData.txt->SetActive(false);
    }
    if (cardData.nodeText) cardData.nodeText->SetActive(false);
    ActiveLockIcon(false);
    ActiveSetIcon(false);
    if (!cardData.common_card && cardData.node)
        cardData.common_card = platform::Instantiate<Common_Card>(cardData.cardTemplate, cardData.node);
    if (noHaveCardData.txt) {
        noHaveCardData.txt->SetText("");
        noHaveCardData.txt->SetActive(false);
    }
    if (noHaveCardData.imgBack) noHaveCardData.imgBack->SetActive(false);
}

// Passing null for card selects the season plate; isSet and onClick then have no effect.
void CardItem::SetCardData(const MstIdolCard& record, const morvane::userIdolCard* card, bool isSet,
                           OnClickDelegate onClick) {
    Initialize();
    if (card) {
        // The cell keeps its own copy, so a later tap does not depend on the caller's pointer
        // still being valid.
        userIdolCard = *card;
        if (cardData.common_card) {
            const int cardId = card->cardId;
            cardData.common_card->SetCardData(
                &record,
                platform::Guard(RefAs<CardItem>(),
                                [cardId, onClick](CardItem& self, const MstIdolCard* tapped) {
                                    // The cell is reused, so the tap must match the card this
                                    // callback was made for, and the cell must still show an owned
                                    // card.
                                    if (!tapped || tapped->cardId != cardId || !self.userIdolCard) return;
                                    AudioManager::PlayButtonSE();
                                    if (onClick) onClick(*self.userIdolCard);
                                }),
                nullptr, nullptr, false);
        }
        if (cardData.node) cardData.node->SetActive(true);
        if (cardData.txt) {
            cardData.txt->SetText(OwnedText(record, *card));
            cardData.txt->SetActive(true);
        }
        if (cardData.nodeText) cardData.nodeText->SetActive(true);
        // The lock mark was cleared by Initialize and is not set here, so ActiveLockIcon(true) has
        // to come after SetCardData.
        ActiveSetIcon(isSet);
        return;
    }
    // Plates repeat every four seasons but the text keeps the real number: seasonId 6 uses plate 2
    // and reads "Season 6".
    const int season = Season(record.seasonId);
    const SeseasonTextColor* color = nullptr;
    for (const SeseasonTextColor& entry : colorSeseason) {
        if (entry.seseason == season) {
            color = &entry;
            break;
        }
    }
    // A season with no entry in colorSeseason leaves the cell blank, with neither plate nor text.
    if (!color) return;
    if (ImageLoder* loader = ImageLoder::Instance(); loader && noHaveCardData.imgBack) {
        loader->LoadLocalSprite(
            "cardList", "season" + std::to_string(season),
            platform::Guard(noHaveCardData.imgBack->RefAs<platform::Image>(),
                            [](platform::Image& image, std::shared_ptr<platform::Sprite> sprite) {
                                // The plate stays hidden until its sprite arrives; if loading
                                // yields none, the season text stands alone.
                                if (!sprite) return;
                                image.SetSprite(std::move(sprite));
                                image.SetActive(true);
                            }),
            true);
    }
    if (noHaveCardData.txt) {
        noHaveCardData.txt->SetText("Season " + std::to_string(record.seasonId));
        noHaveCardData.txt->SetColor(color->color);
        noHaveCardData.txt->SetActive(true);
    }
}

void CardItem::ActiveSetIcon(bool active) {
    if (cardData.imgSet) cardData.imgSet->SetActive(active);
}

void CardItem::ActiveLockIcon(bool active) {
    if (cardData.imgLock) cardData.imgLock->SetActive(active);
}

}  // namespace morvane
