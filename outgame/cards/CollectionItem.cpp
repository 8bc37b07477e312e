/*
 * Fills the collection's rows from the summary reply and handles taps on them. A member row shows
 * the member's names, photo, card counts per tier and NEW mark; a tap hands the member to the
 * screen's callback and asks the server to clear the mark. The archive row carries just a total
 * and a callback without a member.
 */
#include "outgame/cards/CollectionItem.h"

#include <cstdio>

#include "core/Client.h"
#include "outgame/cards/CardDecks.h"
#include "outgame/cards/CardsRequest.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/ImageLoder.h"

namespace morvane {

// Adds up the counts per tier, so two rarity types of the same tier with 3 and 2 cards show as 5.
// A type whose tier is negative is left out, and a missing list gives five zeros.
std::array<int, 5> CollectionItem::CardStock(const userCollection& entry) {
    std::array<int, 5> stock{};
    if (!entry.userCardCntList) return stock;
    for (const userCollection::userCardCnt& count : *entry.userCardCntList) {
        const int tier = CardDecks::Tier(count.rarityType);
        if (tier >= 0) stock[tier] += count.cardCnt;
    }
    return stock;
}

void CollectionItem::SetData(const userCollection& entry, OnClickDelegate click) {
    isArchive = false;
    collection = entry;
    mstIdol = entry.mstIdol;
    // This total takes in all rarity types, also those CardStock leaves out, so it can exceed the
    // sum of the five numbers shown.
    userCnt = 0;
    if (entry.userCardCntList) {
        for (const userCollection::userCardCnt& count : *entry.userCardCntList) userCnt += count.cardCnt;
    }
    hasNew = entry.isNew;
    onClick = std::move(click);
    if (txtName) txtName->SetText(mstIdol ? mstIdol->memberName : "");
    if (txtRomaji) txtRomaji->SetText(mstIdol ? mstIdol->romajiName : "");
    if (imgMember) {
        // Hidden until its sprite arrives, so a row filled a second time does not show the
        // previous photo.
        imgMember->SetActive(false);
        char name[40];
        // The id is padded to two digits: member 7 gives photo_main_text_07_s.
        std::snprintf(name, sizeof name, "photo_main_text_%02d_s", entry.memberId);
        if (ImageLoder* loader = ImageLoder::Instance()) {
            loader->LoadLocalSprite(
                "iconMemberList", name,
                platform::Guard(imgMember->RefAs<platform::Image>(),
                                [](platform::Image& image, std::shared_ptr<platform::Sprite> sprite) {
                                    if (!sprite) return;
                                    image.SetSprite(std::move(sprite));
                                    image.SetActive(true);
                                }),
                true);
        }
    }
    SetCardStock(entry);
    if (goNew) goNew->SetActive(hasNew);
}

void CollectionItem::SetCardStock(const userCollection& entry) {
    const std::array<int, 5> stock = CardStock(entry);
    for (size_t i = 0; i < stock.size(); ++i) {
        if (txtCardStock[i]) txtCardStock[i]->SetText(std::to_string(stock[i]));
    }
}

void CollectionItem::OnClick() {
    AudioManager::PlayButtonSE();
    if (onClick && mstIdol) onClick(*mstIdol);
    Client* client = Client::Instance();
    // The mark is cleared in the reply handler and not here, so if no reply comes the row stays
    // new and the next tap asks again.
    if (!hasNew || !mstIdol || !client) return;
    const std::string memberId = std::to_string(mstIdol->memberId);
    CardsRequest::Request(
        RefAs<SceneObject>(),
        [client, memberId](auto done) { return client->ResetNewFlg("1", memberId, done); },
        platform::Guard(RefAs<CollectionItem>(), [](CollectionItem& self, const std::shared_ptr<Protocol>&) {
            self.hasNew = false;
            if (self.goNew) self.goNew->SetActive(false);
        }));
}

void CollectionArchiveItem::SetData(int archiveCardCnt, OnClickDelegate click) {
    // The null member is what makes the collection skip this row when it sets the lock icons.
    mstIdol = nullptr;
    userCnt = archiveCardCnt;
    isArchive = true;
    onClick = std::move(click);
    if (txtCount) txtCount->SetText(std::to_string(archiveCardCnt));
}

void CollectionArchiveItem::OnClick() {
    AudioManager::PlayButtonSE();
    if (onClick) onClick();
}

}  // namespace morvane
