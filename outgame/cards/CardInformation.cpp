/*
 * Fills the card information popup and turns its buttons into answers for the screen that opened
 * it. Both Show overloads store the card and go through SetCardInformation, which hides all choice
 * buttons and then enables those that fit the home card and the chosen deck of the local working
 * copy. Set and remove hand a result to onFinish and leave the deck to the caller; only a change
 * of favourite writes to the working copy here. isFinished blocks most buttons while the zoom
 * viewer is open.
 */
#include "outgame/cards/CardInformation.h"

#include <string>

#include "core/Client.h"
#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/cards/CardDecks.h"
#include "outgame/cards/CardTexts.h"
#include "outgame/cards/CardView.h"
#include "outgame/cards/CardsRequest.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

void Active(platform::SceneObject* node, bool active) {
    if (node) node->SetActive(active);
}

// Replaces the first occurrence only and returns the text unchanged when the key is missing.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

// Without a colour the text keeps the one it has.
void SetText(platform::Text* text, const std::string& value, const platform::Color* color = nullptr) {
    if (!text) return;
    text->SetText(value);
    if (color) text->SetColor(*color);
}

}  // namespace

// Sets no callbacks, so the set, remove and favourite buttons just close the popup.
void CardInformation::Show(const morvane::userIdolCard& card, bool isLock) {
    userIdolCard = card;
    SetCardInformation(isLock, false, false);
}

// The form for editing a deck: the answer goes to finish, and replacement is called when the user
// wants to pick another card for the slot. The home buttons are always wanted here.
void CardInformation::Show(const morvane::userIdolCard& card, bool isChange, OnFinish finish,
                           bool forcedUnremove, OnReplacement replacement) {
    userIdolCard = card;
    onFinish = std::move(finish);
    onReplacement = std::move(replacement);
    SetCardInformation(true, isChange, forcedUnremove);
}

void CardInformation::SetCardInformation(bool isLock, bool isChange, bool forcedUnremove) {
    // All choices are hidden first, because the early returns below (no record, a graduated
    // member, no working copy) must leave none of them on from an earlier call.
    for (platform::SceneObject* node : {btnHomeLock, btnHomeUnLock, btnIchioshi, btnChangeIchioshi})
        Active(node, false);
    for (platform::Button* button : {btnSet, btnRemove, btnChange}) Active(button, false);
    const MasterData& master = MasterData::Instance();
    const MstIdolCard* record = userIdolCard && master.mstIdolCardList
                                    ? master.mstIdolCardList->FindByCardId(userIdolCard->cardId)
                                    : nullptr;
    const MstIdolMember* member =
        record && master.mstIdolMemberList ? master.mstIdolMemberList->FindById(record->memberId) : nullptr;
    // A card without master data for itself or its member cannot be described, so the popup closes
    // instead of showing half of it.
    if (!record || !member) {
        Close();
        return;
    }
    mstIdolCard = *record;
    const morvane::userIdolCard& card = *userIdolCard;
    // The picture object is made once and reused when the popup is filled again.
    if (cardNode && !common_card) common_card = platform::Instantiate<Common_Card>(cardTemplate, cardNode);
    if (common_card) common_card->SetCardData(record, nullptr, nullptr, nullptr, false);

    SetText(txtName, record->cardName);
    SetText(txtLevel, std::to_string(card.level));
    const int maxExp = master.mstIdolCardLevelUpList
                           ? master.mstIdolCardLevelUpList->FindByMaxExp(record->levelUpType, card.level)
                           : 0;
    // The current value goes in first, then the maximum: a format of "{0}/{1}" with 30 and 100
    // becomes "30/100".
    SetText(txtExp,
            Replace(Replace(expFormat, "{0}", std::to_string(card.exp)), "{1}", std::to_string(maxExp)));
    SetText(txtCardGet, WithoutLineBreaks(record->takingWay));
    const std::string pctg = CardTexts::Percent(card.suicidePctg);
    // Both conditions are needed: the user's card must be in state 2 and the master record must
    // know a super period, since the period text is taken from that record.
    if (card.boostStatus == 2 && record->isSuperBoostCard) {
        SetText(txtTitlePctg, "超特攻", &superColor);
        SetText(txtTitleSkillPeriod, "超特攻期間", &superColor);
        SetText(txtPctg, pctg, &superColor);
        SetText(txtSkillPeriod, record->superBoostPeriod, &superColor);
    } else {
        SetText(txtTitlePctg, "特攻", &normalColor);
        SetText(txtTitleSkillPeriod, "特攻期間", &normalColor);
        SetText(txtPctg, pctg, &normalPeriodColor);
        SetText(txtSkillPeriod, record->sucidePeriod, &normalPeriodColor);
    }
    // Only an evolved ("+") card shows the card it evolved from.
    Active(btnBefore, record->rarityType % 2 == 0 && record->beforeEvolveCardId > 0);
    Active(btnAfter, false);
    // A graduated member's card is shown for reading only: neither home nor deck buttons appear.
    if (member->isGraduate) return;

    const userData* data = GameData::Instance()._userData.get();
    if (isLock) {
        const bool locked = data && data->oshiIdolCardHome && data->oshiIdolCardHome->cardId == card.cardId;
        Active(btnHomeUnLock, locked);
        Active(btnHomeLock, !locked);
    }
    // Deck buttons need the working copy. This check also covers the use of changedCardDeck
    // further down, which is read without a test of its own.
    if (!CardDecks::HasCopy()) return;
    const userIdolCardDeck* deck = CardDecks::Chosen();
    if (deck && CardDecks::Holds(*deck, card.cardSerialNo)) {
        const bool favourite = deck->oshiCardSerialNo == card.cardSerialNo;
        Active(btnRemove, true);
        Active(btnChange, isChange);
        // Removal must leave another card in the deck and may not take the favourite. With one
        // filled slot, or on the favourite card, the button is visible but disabled.
        if (btnRemove)
            btnRemove->SetInteractable(!forcedUnremove && CardDecks::FilledSlots(*deck) >= 2 && !favourite);
        Active(btnIchioshi, favourite);
        Active(btnChangeIchioshi, !favourite);
    } else {
        Active(btnSet, true);
    }
    const GameData& game = GameData::Instance();
    const userIdolCardDeckList* server =
        game._userInfo ? game._userInfo->userIdolCardDeckList.get() : nullptr;
    // The type is read from the server's deck with the id chosen in the working copy; without such
    // a deck the card is treated as for a normal one.
    const userIdolCardDeck* serverDeck = server ? server->FindById(game.changedCardDeck->deckId) : nullptr;
    isExtra = serverDeck && serverDeck->deckType == CardDecks::kExtraDeck;
    // Only a card in its bonus period may enter an extra deck.
    if (btnSet) btnSet->SetInteractable(!isExtra || card.boostStatus != 0);
}

// Tells the caller first, then shows the message; the popup closes when the dialog is confirmed.
// The guard makes the confirmation harmless if the popup has gone by then. Without a MenuPopup
// there is no dialog and it closes at once.
void CardInformation::Report(int64_t result, const char* message) {
    if (onFinish) onFinish(result);
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return Close();
    popup->ShowDialogOK(
        "", message, platform::Guard(RefAs<CardInformation>(), [](CardInformation& self) { self.Close(); }),
        false);
}

// Answers with the serial number and does not touch the deck; putting the card into a slot is left
// to the receiver of onFinish.
void CardInformation::OnSet() {
    if (isFinished || !userIdolCard) return;
    AudioManager::PlayButtonSE();
    if (!onFinish) return Close();
    Report(userIdolCard->cardSerialNo, kSetMsg);
}

void CardInformation::OnRemove() {
    if (isFinished) return;
    AudioManager::PlayButtonSE();
    if (!onFinish) return Close();
    // 0 stands for an empty slot in the answer.
    Report(0, kRemoveMsg);
}

void CardInformation::OnChangeIchiOshi() {
    if (isFinished || !userIdolCard) return;
    AudioManager::PlayButtonSE();
    if (!onFinish) return Close();
    if (userIdolCardDeck* deck = CardDecks::Chosen()) {
        // The deck's member follows its favourite card, so both fields are written together.
        deck->oshiCardSerialNo = userIdolCard->cardSerialNo;
        deck->memberId = userIdolCard->memberId;
    }
    Report(userIdolCard->cardSerialNo, kIchioshiMsg);
}

void CardInformation::OnChange() {
    if (isFinished || !mstIdolCard) return;
    AudioManager::PlayButtonSE();
    if (!onReplacement) return;
    const int rarity = mstIdolCard->rarityType;
    // Passes the lower type of the rarity pair, so a card and its evolved form ask for the same
    // group: 3 and 4 both give 3. An extra deck has no slots by rarity and passes 0.
    onReplacement(isExtra ? 0 : rarity - (rarity % 2 == 0 ? 1 : 0));
    // Hidden, not closed, so the popup still exists while a replacement is chosen.
    SetActive(false);
}

void CardInformation::OnClose() {
    if (isFinished) return;
    AudioManager::PlayButtonSE();
    // The callback is moved to a local before Close, so it can still be called whatever closing
    // does to this object. Clearing the member keeps it from being called again from here.
    OnFinish finish = std::move(onFinish);
    onFinish = nullptr;
    Close();
    if (finish) finish(kClosed);
}

// Swaps the picture only: mstIdolCard stays the owned card, so the texts and answers do not
// change. The visible btnAfter is also what tells OnCardZoom that the earlier card is on display.
void CardInformation::OnCardBefore() {
    if (!mstIdolCard) return;
    AudioManager::PlayButtonSE();
    Active(btnBefore, false);
    Active(btnAfter, true);
    if (common_card) common_card->ChangeCardImage(mstIdolCard->beforeEvolveCardId, nullptr, false);
}

void CardInformation::OnCardAfter() {
    if (!mstIdolCard) return;
    AudioManager::PlayButtonSE();
    Active(btnAfter, false);
    Active(btnBefore, true);
    if (common_card) common_card->ChangeCardImage(mstIdolCard->cardId, &*mstIdolCard, false);
}

void CardInformation::OnCardZoom() {
    if (isFinished || !mstIdolCard) return;
    const MstIdolCard* shown = &*mstIdolCard;
    if (btnAfter && btnAfter->ActiveSelf()) {
        const MstIdolCardList* cards = MasterData::Instance().mstIdolCardList.get();
        shown = cards ? cards->FindByCardId(mstIdolCard->beforeEvolveCardId) : nullptr;
    }
    MenuPopup* popup = MenuPopup::Instance();
    if (!shown || !popup) return;
    auto* viewer = popup->AddChild<CardView>(static_cast<platform::SceneObject*>(popup), cardView);
    if (!viewer) return;
    // Set only once the viewer exists; its first callback clears it again. Setting it before the
    // checks above would leave the buttons dead when no viewer could be made.
    isFinished = true;
    AudioManager::PlayButtonSE();
    const auto self = RefAs<CardInformation>();
    viewer->SetCardData(
        *shown,
        [self] {
            if (self) {
                Active(self->dark, false);
                self->isFinished = false;
            }
        },
        [self] {
            if (self) Active(self->dark, true);
        });
}

void CardInformation::OnHomeCard(bool unLock) {
    Client* client = Client::Instance();
    if (!userIdolCard || !client) return;
    AudioManager::PlayButtonSE();
    // Serial number 0 asks for the lock to be lifted, another one makes that card the home card.
    const int64_t serial = unLock ? 0 : userIdolCard->cardSerialNo;
    CardsRequest::Request(
        RefAs<SceneObject>(),
        [client, serial](auto done) { return client->ChangeHomeLockCard(serial, done); },
        platform::Guard(RefAs<CardInformation>(),
                        [unLock](CardInformation& self, const std::shared_ptr<Protocol>&) {
                            GameData& game = GameData::Instance();
                            if (const userData* data = game._userData.get()) {
                                const auto& home = data->oshiIdolCardHome;
                                // Home uses the locked card's member; after an unlock it falls
                                // back to the favourite card, so the voice has to be loaded again
                                // for whichever applies now.
                                const morvane::userIdolCard* voiceCard =
                                    home && home->cardId > 0 ? home.get() : data->oshiCard.get();
                                if (AudioManager* audio = AudioManager::Instance(); audio && voiceCard)
                                    audio->LoadMemberVoice(voiceCard->memberId);
                            }
                            // The buttons swap only in the reply, so until then they show the
                            // state before the request. After an unlock the lock button is
                            // offered, and the other way round.
                            Active(self.btnHomeLock, unLock);
                            Active(self.btnHomeUnLock, !unLock);
                            game.Save();
                            if (MenuPopup* popup = MenuPopup::Instance())
                                popup->ShowDialogOK("", unLock ? kUnlockMsg : kLockMsg, nullptr, false);
                        }));
}

}  // namespace morvane
