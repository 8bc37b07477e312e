/*
 * Runs the deck editor's panels over the edited copy of the decks in GameData.changedCardDeck.
 * CardDeckUI decides which panel is open, normal or extra, and each DeckUI draws the deck named by
 * its DeckNum. A change of deck sets deckNum.deckId first, then ChangeCardDeck clears and refills
 * the slots. Changes made elsewhere to the favourite or the home card are picked up by OnFrame,
 * which compares them with the values last drawn. The number of decks comes from the server's
 * list, not from the edited copy.
 */
#include "outgame/cards/CardDeckUI.h"

#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/SelectAutoCardDeck.h"
#include "outgame/cards/TotalPctg.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

constexpr int kNormal = 1;
constexpr int kExtra = 2;
// Extra decks are numbered from 101, so an id modulo 100 is the number on screen.
constexpr int kExtraIdBase = 100;

void Shown(platform::SceneObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

const MstIdolCard* FindCard(int cardId) {
    const auto& cards = MasterData::Instance().mstIdolCardList;
    return cards ? cards->FindByCardId(cardId) : nullptr;
}

int HomeCardId() {
    const userData* data = GameData::Instance()._userData.get();
    return data && data->oshiIdolCardHome ? data->oshiIdolCardHome->cardId : 0;
}

const userIdolCardDeckList* ServerDecks() {
    const userInfo* info = GameData::Instance()._userInfo.get();
    return info ? info->userIdolCardDeckList.get() : nullptr;
}

}  // namespace

// The pointer leads into the edited list itself, so writing through it edits the deck; don't keep
// it across a change of that list.
userIdolCardDeck* EditedDeck(int deckId) {
    auto& edited = GameData::Instance().changedCardDeck;
    if (!edited || !edited->decks) return nullptr;
    for (userIdolCardDeck& deck : *edited->decks) {
        if (deck.cardDeckId == deckId) return &deck;
    }
    return nullptr;
}

int CountDecks(int deckType) {
    const userIdolCardDeckList* decks = ServerDecks();
    if (!decks) return 0;
    int count = 0;
    for (const userIdolCardDeck& deck : *decks) count += deck.deckType == deckType ? 1 : 0;
    return count;
}

// --- DeckNum ---

void DeckNum::SetDeckNum(int deckIdNow, int maxCount) {
    max = maxCount;
    deckId = deckIdNow;
    // Deck 102 shows as 2, and so does deck 2.
    now = deckIdNow % kExtraIdBase;
    for (auto [text, value] : {std::pair{txtNow, now}, {txtMax, max}}) {
        if (!text) continue;
        text->SetText(std::to_string(value));
        // Undoes Hide, which switches the same two texts off.
        text->SetActive(true);
    }
}

void DeckNum::Hide() {
    Shown(txtNow, false);
    Shown(txtMax, false);
}

int DeckNum::Next(bool next) const {
    if (max <= 0) return deckId;
    // now counts from 1, so it is already the zero-based index of the next deck; going back adds
    // max - 2, which avoids a negative remainder. Of 3 decks, 3 goes on to 3 % 3 + 1 = 1, and 1
    // goes back to (1 + 1) % 3 + 1 = 3. The ids of a type must run without gaps for this.
    const int i = now + (next ? 0 : max - 2);
    return (i % max) + (isNormal ? 1 : kExtraIdBase + 1);
}

// --- DeckUI ---

void DeckUI::Initialize(OnChangeDeckId changeDeckId, OnSelectCard selectCard, bool normal) {
    onChangeDeckId = std::move(changeDeckId);
    onSelectCard = std::move(selectCard);
    isNormal = normal;
    deckNum.isNormal = normal;
    deckNum.Hide();
    Shown(btnAutoDeck, GameData::Instance().needDispAutoDeckButton);
    // Remembered so that OnFrame can tell when the home card changes.
    cardId = HomeCardId();
    const userData* data = GameData::Instance()._userData.get();
    iconData = DeckBonus::MakeIconData(data ? data->iconId : 0, MasterData::Instance());
}

void DeckUI::Show(int now, int max) {
    if (totalPctg) totalPctg->Initialize();
    // Must precede ChangeCardDeck, which finds its deck by the id set here.
    deckNum.SetDeckNum(now, max);
    ChangeCardDeck();
    SetActive(true);
}

void DeckUI::Hide() {
    SetActive(false);
}

userIdolCardDeck* DeckUI::SelectDeck() const {
    return EditedDeck(deckNum.deckId);
}

void DeckUI::ChangeCardDeck() {
    for (platform::SceneObject* node : goDeckItemUINode) {
        if (!node) continue;
        for (size_t i = 0; i < node->ChildCount(); ++i) platform::Destroy(node->Child(i));
    }
    // Empties the list along with the nodes, so no later step touches a destroyed slot.
    deckCards.clear();
    SetDeckData();
    CheckChangeOshimen();
}

void DeckUI::SetDeckData() {
    const userIdolCardDeck* deck = SelectDeck();
    oshiData = deck ? OshiData{deck->oshiCardSerialNo, deck->memberId} : OshiData{};
    ShowMemberName();
    if (deck && deck->userIdolCardList) {
        // The click may come after the panel is gone, so it holds a Ref and checks it instead of
        // capturing this.
        const platform::Ref<DeckUI> self = RefAs<DeckUI>();
        for (size_t i = 0; i < deck->userIdolCardList->size() && i < goDeckItemUINode.size(); ++i) {
            auto* slot = platform::Instantiate<CardDeckItemUI>(deckItemTemplate, goDeckItemUINode[i]);
            if (!slot) continue;
            const userIdolCard& card = (*deck->userIdolCardList)[i];
            // The first four places of a normal deck give 1, 3, 5 and 7; an extra deck gives 0 for
            // every place.
            const int rarityType = isNormal ? 2 * static_cast<int>(i) + 1 : 0;
            slot->SetCardDataUI(FindCard(card.cardId), card, [self, rarityType](const userIdolCard* tapped) {
                DeckUI* panel = self.Get();
                if (panel && panel->onSelectCard) panel->onSelectCard(tapped, rarityType);
            });
            deckCards.push_back(slot);
        }
    }
    SetLockIcon();
    // 0 means no favourite. Without this test an empty place, whose serial number is 0 too, would
    // get the frame.
    if (oshiData.serialNo != 0) {
        for (CardDeckItemUI* slot : deckCards) {
            if (slot->userCard && slot->userCard->cardSerialNo == oshiData.serialNo) {
                slot->ActiveOshiFrame(true);
                break;
            }
        }
    }
    // OnChangeDeck sets only deckId; this brings now and the texts into line, and the next step
    // counts from now.
    deckNum.SetDeckNum(deckNum.deckId, deckNum.max);
    CalculationTotalPctg(false);
}

void DeckUI::SetLockIcon() {
    cardId = HomeCardId();
    for (CardDeckItemUI* slot : deckCards) {
        if (slot->mstCard) slot->ActiveLockIcon(slot->mstCard->cardId == cardId);
    }
}

void DeckUI::ShowMemberName() {
    if (!txtOshiMemberName) return;
    const auto& members = MasterData::Instance().mstIdolMemberList;
    const MstIdolMember* member = members ? members->FindById(oshiData.memberId) : nullptr;
    txtOshiMemberName->SetText(member ? member->memberName : "");
}

void DeckUI::CalculationTotalPctg(bool isChange) {
    const userIdolCardDeck* deck = SelectDeck();
    // Without an edited deck the total last shown stays.
    if (!totalPctg || !deck) return;
    const int64_t total = DeckBonus::DeckTotal(*deck, iconData, GameData::Instance(), MasterData::Instance());
    totalPctg->SetTarget(DeckBonus::Shown(total), isChange);
}

void DeckUI::OnFrame() {
    if (deckCards.empty()) return;
    ChangeOshi();
    if (cardId != HomeCardId()) SetLockIcon();
}

void DeckUI::ChangeOshi() {
    const userIdolCardDeck* deck = SelectDeck();
    // oshiData is what the panel last drew; a difference means the edited deck got a new favourite
    // since.
    if (!deck || oshiData.serialNo == deck->oshiCardSerialNo) return;
    bool framed = false;
    for (CardDeckItemUI* slot : deckCards) {
        const bool favourite =
            !framed && slot->userCard && slot->userCard->cardSerialNo == deck->oshiCardSerialNo;
        slot->ActiveOshiFrame(favourite);
        framed = framed || favourite;
    }
    // Has to come before ShowMemberName and CheckChangeOshimen, which read oshiData, and keeps the
    // next frame from doing all this again.
    oshiData = {deck->oshiCardSerialNo, deck->memberId};
    SetMemberVoice(oshiData.memberId);
    ShowMemberName();
    CalculationTotalPctg(true);
    CheckChangeOshimen();
}

void DeckUI::CheckChangeOshimen() {
    const userData* data = GameData::Instance()._userData.get();
    const int64_t current = data && data->oshiCard ? data->oshiCard->cardSerialNo : 0;
    if (current == oshiData.serialNo) return;
    if (userIdolCardDeck* deck = SelectDeck()) {
        deck->oshiCardSerialNo = oshiData.serialNo;
        deck->memberId = oshiData.memberId;
    }
}

void DeckUI::SetMemberVoice(int memberId) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->LoadMemberVoice(memberId);
    // A quick second change must not leave two greetings waiting.
    if (greeting_.Valid()) StopRoutine(greeting_);
    greeting_ = StartRoutine(Greet());
}

platform::Routine DeckUI::Greet() {
    while (true) {
        AudioManager* audio = AudioManager::Instance();
        if (!audio) co_return;
        if (audio->memberVoiceSet && audio->memberVoiceSet->IsClip(voiceId)) {
            audio->PlayMemberVoice(voiceId);
            co_return;
        }
        // The clip may not be loaded yet, so the routine looks again once a frame until it is
        // there; otherwise it gives up only when the AudioManager is gone.
        co_await platform::NextFrame();
    }
}

void DeckUI::OnChangeDeck(bool next) {
    AudioManager::PlayButtonSE();
    const int id = deckNum.Next(next);
    deckNum.deckId = id;
    // The owner learns the new id before the slots are rebuilt.
    if (onChangeDeckId) onChangeDeckId(id);
    ChangeCardDeck();
}

void DeckUI::OnAutoSetDeck() {
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    auto* popup = popups ? popups->AddChild<SelectAutoCardDeck>(autoDeckTemplate, false) : nullptr;
    if (!popup) return;
    const platform::Ref<DeckUI> self = RefAs<DeckUI>();
    popup->ShowAutoDeck(isNormal ? kNormal : kExtra, deckNum.deckId, [self](bool changed) {
        DeckUI* panel = self.Get();
        if (panel && changed) panel->ChangeCardDeck();
    });
}

void DeckUI::OnHelpExtra() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->AddChild<ExtraDeckHelp>(extraHelpTemplate, false);
}

void DeckUI::OnDestroyed() {
    onChangeDeckId = nullptr;
}

// --- CardDeckUI ---

void CardDeckUI::Initialize(DeckUI::OnChangeDeckId onChangeDeckId, DeckUI::OnSelectCard onSelectCard) {
    // 0 means that no deck of that type has been left yet.
    normalDeckId = extraDeckId = 0;
    for (DeckUI* panel : {deckNormal, deckSec}) {
        if (panel) panel->Hide();
    }
    normalDeckCount = CountDecks(kNormal);
    secDeckCount = CountDecks(kExtra);
    if (deckNormal) deckNormal->Initialize(onChangeDeckId, onSelectCard, true);
    if (deckSec) deckSec->Initialize(onChangeDeckId, onSelectCard, false);
    const auto& edited = GameData::Instance().changedCardDeck;
    if (!edited) return;
    if (IsNormal(edited->deckId)) {
        if (deckNormal) deckNormal->Show(edited->deckId, normalDeckCount);
    } else if (deckSec) {
        deckSec->Show(edited->deckId, secDeckCount);
    }
}

void CardDeckUI::UpdateDeck() {
    const auto& edited = GameData::Instance().changedCardDeck;
    if (!edited) return;
    DeckUI* panel = IsNormal(edited->deckId) ? deckNormal : deckSec;
    if (panel) panel->ChangeCardDeck();
}

bool CardDeckUI::IsNormal(int deckId) {
    const userIdolCardDeck* deck = EditedDeck(deckId);
    // The deck's type decides; the id does so only when the deck is not in the edited list.
    return deck ? deck->deckType == kNormal : deckId < kExtraIdBase;
}

void CardDeckUI::OnChangeDeckType(bool normal) {
    AudioManager::PlayButtonSE();
    auto& edited = GameData::Instance().changedCardDeck;
    if (!edited) return;
    const int shown = edited->deckId;
    const userIdolCardDeckList* server = ServerDecks();
    if (normal) {
        if (shown > kExtraIdBase) {
            extraDeckId = shown;
            const userIdolCardDeck* first = server ? server->FindByDeckType(kNormal) : nullptr;
            // First choice is the normal deck last left, then the server's first normal deck, then
            // deck 1.
            edited->deckId = normalDeckId > 0 ? normalDeckId : first ? first->cardDeckId : 1;
        }
        if (deckSec) deckSec->Hide();
        if (deckNormal) deckNormal->Show(edited->deckId, normalDeckCount);
    } else {
        // When an extra deck is already open its id is kept and the panel is just shown again.
        if (shown < kExtraIdBase) {
            normalDeckId = shown;
            const userIdolCardDeck* first = server ? server->FindByDeckType(kExtra) : nullptr;
            // The same order for extra decks, ending in 101.
            edited->deckId = extraDeckId > kExtraIdBase ? extraDeckId
                             : first                    ? first->cardDeckId
                                                        : kExtraIdBase + 1;
        }
        if (deckNormal) deckNormal->Hide();
        if (deckSec) deckSec->Show(edited->deckId, secDeckCount);
    }
}

// --- ExtraDeckHelp ---

void ExtraDeckHelp::OnHelp() {
    AudioManager::PlayButtonSE();
    const auto& urls = MasterData::Instance().mstUrlList;
    const std::string url = urls ? urls->GetUrl(MstUrl::HELP_EXTRA) : "";
    // An unset address opens nothing.
    if (!url.empty()) platform::UrlOpener::Current().Open(url);
}

void ExtraDeckHelp::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
