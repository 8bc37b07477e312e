/*
 * Offers the server's automatic decks for one deck being edited and writes the accepted one into
 * the edit data. The popup hides itself, sends the request and appears only when the reply holds
 * usable cards and at least one proposal. Proposals refer to cards by serial, so each is resolved
 * against the reply's card list, summed, and passed to the normal or the extra panel, which draws
 * the slots and applies the icon's factor. OK and cancel both end in one closing step that tells
 * the opener whether the deck changed.
 */
#include "outgame/cards/SelectAutoCardDeck.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "core/protocol/getAutoSelectDeckList.h"
#include "data/MasterData.h"
#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/TotalPctg.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
constexpr int kNormal = 1;

// Null for an id of 0 or less, which is what an empty slot gives, and for a card without a master
// record.
const MstIdolCard* FindCard(int cardId) {
    const auto& cards = MasterData::Instance().mstIdolCardList;
    return cardId > 0 && cards ? cards->FindByCardId(cardId) : nullptr;
}

void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

}  // namespace

// --- SelectAutoCardDeckItem ---

void SelectAutoCardDeckItem::Set(int index, const std::string& title, bool selected,
                                 std::function<void(int)> select) {
    selectType = index;
    Place(index);
    onSelect = std::move(select);
    if (txtSelectTitle) txtSelectTitle->SetText(title);
    SetSelected(selected);
}

void SelectAutoCardDeckItem::SetSelected(bool selected) {
    if (imgBack) imgBack->SetColor(selected ? colorSelected : colorDefault);
}

// Reports the item's own index; the popup decides whether it's a change and then marks all items.
void SelectAutoCardDeckItem::OnSelectConf() {
    if (onSelect) onSelect(selectType);
}

// --- AutoDeck ---

void AutoDeck::SetData(int now, int max, const std::vector<userIdolCard>& cards, int64_t sum, int memberId,
                       int64_t serialNo, int boostPercent) {
    // The panel is filled again for each proposal, so the previous cards are removed first.
    // deckCards is cleared with them, as it points to those slots.
    for (platform::SceneObject* node : nodeCards) {
        if (!node) continue;
        for (size_t i = 0; i < node->ChildCount(); ++i) platform::Destroy(node->Child(i));
    }
    deckCards.clear();
    deckNum.Hide();
    if (totalPctg) totalPctg->Initialize();
    if (txtOshiMemberName) txtOshiMemberName->SetText("");
    const userData* data = GameData::Instance()._userData.get();
    iconData = DeckBonus::MakeIconData(data ? data->iconId : 0, MasterData::Instance());

    // These fields and iconData must be set before CalculationTotalPctg, which reads them rather
    // than taking them as arguments.
    boost = boostPercent;
    oshiData = {serialNo, memberId};
    cards_ = cards;
    deckNum.SetDeckNum(now, max);
    // Stops at the shorter of cards and slot nodes. Empty cards get a slot as well, so the others
    // keep their places.
    for (size_t i = 0; i < cards.size() && i < nodeCards.size(); ++i) {
        auto* slot = platform::Instantiate<CardDeckItemUI>(deckItemTemplate, nodeCards[i]);
        if (!slot) continue;
        slot->SetCardDataUI(FindCard(cards[i].cardId), cards[i], nullptr);
        // Two empty serials would be equal, so the test for more than 0 keeps the favourite frame
        // off empty slots.
        slot->ActiveOshiFrame(cards[i].cardSerialNo > 0 && cards[i].cardSerialNo == serialNo);
        deckCards.push_back(slot);
    }
    const auto& members = MasterData::Instance().mstIdolMemberList;
    const MstIdolMember* member = members ? members->FindById(memberId) : nullptr;
    if (member && txtOshiMemberName) txtOshiMemberName->SetText(member->memberName);
    CalculationTotalPctg(sum);
    SetActive(true);
}

// The sum arrives without boost, and boost is a percentage where 100 changes nothing. A sum of
// 1650 at 150 becomes 2475; a fraction is dropped here, before the factor, so 333 at 150 becomes
// 499.
void AutoDeck::CalculationTotalPctg(int64_t sum) {
    const bool costume = DeckBonus::CostumeMatch(iconData, oshiData.memberId, oshiData.serialNo, cards_,
                                                 MasterData::Instance());
    const int64_t factor = DeckBonus::IconFactor(iconData, costume, GameData::Instance());
    const int64_t total = DeckBonus::Total(sum * boost / 100, factor);
    if (totalPctg) totalPctg->SetTarget(DeckBonus::Shown(total), false);
}

void AutoDeck::Hide() {
    SetActive(false);
}

// --- SelectAutoCardDeck ---

void SelectAutoCardDeck::ShowAutoDeck(int type, int deckId, OnChangeDeck onChange) {
    // Hidden until a proposal is ready to show, and the choice goes back to the first proposal,
    // which ShowProposals relies on.
    SetActive(false);
    deckType = type;
    onChangeDeck = std::move(onChange);
    confType = 0;
    for (AutoDeck* panel : {deckNormal, deckSec}) {
        if (panel) panel->Hide();
    }
    const userIdolCardDeck* deck = EditedDeck(deckId);
    // The current favourite goes along with the request; 0 means that the deck has none.
    const int64_t serial = deck ? deck->oshiCardSerialNo : 0;
    Client* client = Client::Instance();
    const bool queued =
        client && client->GetAutoSelectDeckList(
                      deckId, serial,
                      platform::Guard(
                          RefAs<SelectAutoCardDeck>(),
                          [](SelectAutoCardDeck& self, ClientBase::RESULTTYPE result,
                             const std::shared_ptr<Protocol>& protocol) { self.OnReply(result, protocol); }));
    if (queued) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
        return;
    }
    // Not sent (not logged in): nothing changes, and no hidden popup is left on the stack.
    Close();
}

// Any failure closes the popup; the error dialog needs the protocol object, so it's shown only
// when there is one.
void SelectAutoCardDeck::OnReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    if (result != ClientBase::SUCCESS || !protocol) {
        MenuPopup* popups = MenuPopup::Instance();
        if (popups && protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
        Close();
        return;
    }
    // The cast has no check at run time: it holds because this handler is passed only to
    // GetAutoSelectDeckList.
    const auto& reply = static_cast<const protocol::getAutoSelectDeckList&>(*protocol);
    ShowProposals(reply.autoIdolCardDeckList, reply.autoIdolCardList);
}

void SelectAutoCardDeck::ShowProposals(std::shared_ptr<autoIdolCardDeckList> decks,
                                       std::shared_ptr<userIdolCardList> cards) {
    // One card with a real serial is enough. A list that holds only empty cards counts as having
    // none, and that message takes precedence over the one for missing proposals.
    bool usable = false;
    if (cards) {
        for (const userIdolCard& card : *cards) usable = usable || card.cardSerialNo > 0;
    }
    const bool proposed = decks && !decks->empty();
    if (!usable || !proposed) {
        // The dialog may be confirmed after this popup has gone, so the callback tests its
        // reference first.
        const platform::Ref<SelectAutoCardDeck> self = RefAs<SelectAutoCardDeck>();
        const auto close = [self] {
            if (SelectAutoCardDeck* popup = self.Get()) popup->Close();
        };
        if (MenuPopup* popups = MenuPopup::Instance()) {
            popups->ShowDialogOK("", usable ? kNoProposal : kNoExtraCard, close, false);
        } else {
            // With no dialog to confirm, nothing else would close the hidden popup.
            close();
        }
        return;
    }
    // Both lists are kept, since choosing another proposal later resolves its cards from them
    // without a new request.
    autoIdolCardDecks = std::move(decks);
    autoIdolCards = std::move(cards);
    for (size_t i = 0; i < autoIdolCardDecks->size(); ++i) {
        auto* item = content ? platform::Instantiate<SelectAutoCardDeckItem>(itemTemplate, content) : nullptr;
        if (!item) continue;
        const int index = static_cast<int>(i);
        item->Set(index, (*autoIdolCardDecks)[i].autoSelectDeckName, index == confType,
                  platform::Guard(RefAs<SelectAutoCardDeck>(), [](SelectAutoCardDeck& self, int selected) {
                      self.OnSelectConf(selected);
                  }));
        selectAutoCardDeckItems.push_back(item);
    }
    // The list isn't empty here and confType is still 0, so the index is valid.
    SetDeck((*autoIdolCardDecks)[static_cast<size_t>(confType)]);
    SetActive(true);
}

// Turns a serial into a copy of its card. Serial 0 or one the reply doesn't contain gives a
// default card, so callers don't need a null check.
userIdolCard SelectAutoCardDeck::ReplyCard(int64_t serial) const {
    if (autoIdolCards && serial != 0) {
        for (const userIdolCard& card : *autoIdolCards) {
            if (card.cardSerialNo == serial) return card;
        }
    }
    return userIdolCard();
}

// Makes a proposal the current choice: it resolves the cards, keeps them for OnOk and fills the
// panel for the deck type.
void SelectAutoCardDeck::SetDeck(const autoIdolCardDeck& proposal) {
    const int64_t serialNo = proposal.cardSerialNo;
    const int memberId = ReplyCard(serialNo).memberId;
    std::vector<userIdolCard> cards;
    // The order fixes the slots. Serials without a card still add a default one, so there are five
    // entries and no card moves into another's slot.
    for (int64_t serial : {proposal.cardSerialNoN, proposal.cardSerialNoR, proposal.cardSerialNoSR,
                           proposal.cardSerialNoUR, proposal.cardSerialNoSEC})
        cards.push_back(ReplyCard(serial));
    selectDeckData = {memberId, serialNo, proposal.cardDeckId, cards};

    int max = 0;
    if (const auto& edited = GameData::Instance().changedCardDeck; edited && edited->decks) {
        // Counts only decks of the edited type, so the panel's "now of max" leaves the other kind
        // out.
        for (const userIdolCardDeck& deck : *edited->decks) max += deck.deckType == deckType ? 1 : 0;
    }
    const bool normal = deckType == kNormal;
    bool boosted = false;
    int64_t sum = 0;
    for (const userIdolCard& card : cards) {
        // Follows the same rule as DeckBonus::DeckSum: a normal deck counts the favourite's member
        // only, and an extra deck counts all cards. The sum is left without boost because the
        // panel applies it.
        if (normal && card.memberId != memberId) continue;
        sum += card.suicidePctgNum;
        boosted = boosted || card.boostStatus != 0;
    }
    const userData* data = GameData::Instance()._userData.get();
    // One card in its bonus period raises the whole extra deck; in all other cases 100 leaves the
    // sum unchanged.
    const int boost = !normal && boosted && data ? data->favoriteBoost : 100;
    AutoDeck* panel = normal ? deckNormal : deckSec;
    // The number shown is the id's last two digits, so deck 101 appears as number 1.
    if (panel) panel->SetData(proposal.cardDeckId % 100, max, cards, sum, memberId, serialNo, boost);
}

void SelectAutoCardDeck::OnSelectConf(int index) {
    // Choosing the current proposal again does nothing, and an index outside the list is ignored.
    if (index == confType || !autoIdolCardDecks || index < 0 ||
        static_cast<size_t>(index) >= autoIdolCardDecks->size())
        return;
    confType = index;
    AudioManager::PlayButtonSE();
    for (SelectAutoCardDeckItem* item : selectAutoCardDeckItems)
        item->SetSelected(item->selectType == confType);
    SetDeck((*autoIdolCardDecks)[static_cast<size_t>(index)]);
}

void SelectAutoCardDeck::OnOk() {
    AudioManager::PlayButtonSE();
    if (userIdolCardDeck* deck = EditedDeck(selectDeckData.deckId)) {
        // Built completely and then put in place of the edited deck, so no field of the old deck
        // survives beside the proposed cards. Nothing is sent from here.
        userIdolCardDeck proposed;
        proposed.cardDeckId = selectDeckData.deckId;
        proposed.deckType = deckType;
        proposed.memberId = selectDeckData.memberId;
        proposed.oshiCardSerialNo = selectDeckData.serialNo;
        // The card list is optional and starts unset, so it must be created before cards are
        // added.
        proposed.userIdolCardList.emplace();
        for (const userIdolCard& card : selectDeckData.userIdolCards)
            proposed.userIdolCardList->push_back(card);
        *deck = std::move(proposed);
    }
    CloseWith(true);
}

void SelectAutoCardDeck::OnCancel() {
    AudioManager::PlayCancelSE();
    CloseWith(false);
}

void SelectAutoCardDeck::OnClose(bool changed) {
    CloseWith(changed);
}

// The callback is moved to a local first, so it doesn't depend on the popup after Close. It runs
// last, when the popup has already been closed, and may be empty.
void SelectAutoCardDeck::CloseWith(bool changed) {
    OnChangeDeck finish = std::move(onChangeDeck);
    Close();
    if (finish) finish(changed);
}

}  // namespace morvane
