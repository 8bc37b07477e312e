/*
 * Runs the bet popup from opening to answer. OnCreate builds the ticket rows once; each Show then
 * resets the choice and lets SetEvent of the game in question place the base bet. Bonus taps go
 * through HeartData, which tracks hearts, heart items and their total, while useHeartCnt holds the
 * bet itself. OnPlay stores the deck bonus and calls Play, which answers at once or first asks
 * through ItemSelectConfirm when the bet broke a heart item open. The result leaves through the
 * onFinish callback given to Show.
 */
#include "outgame/entry/ItemSelect.h"

#include <algorithm>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/cards/DeckBonus.h"
#include "outgame/entry/ItemSelectItem.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The owned count of a ticket of the player's list (0 when none).
template <class List>
int Owned(const std::shared_ptr<List>& list, int id) {
    // A null list counts as owning none. The function is a template because coin and experience
    // tickets are kept in lists of different types.
    const auto* ticket = list ? list->FindById(id) : nullptr;
    return ticket ? ticket->ticketCnt : 0;
}

constexpr int kCoinTicketType = 4;
constexpr int kCardExpTicketType = 3;

}  // namespace

// With 2 hearts and 1 item, a step of 3 leaves -1, so the item opens: 4 hearts, 0 items and
// useHeartItem set. At most one item opens per call. totalHeartCnt is untouched here; Bet lowers
// it.
void ItemSelectBase::HeartData::HeartDecrement(int cnt) {
    heartCnt -= cnt;
    if (heartCnt < 0 && itemCnt > 0) {
        heartCnt += kHeartsPerItem;
        itemCnt -= 1;
        useHeartItem = true;
    }
}

// Each ticket in the master data gets a row, even one the player does not own, which then shows a
// count of 0. The counts are read here and not again in Show.
void ItemSelectBase::OnCreate() {
    const MasterData& master = MasterData::Instance();
    const userInfo* info = GameData::Instance()._userInfo.get();
    const auto self = RefAs<ItemSelectBase>();
    if (master.mstCoinUpTicketList) {
        for (const auto& ticket : *master.mstCoinUpTicketList) {
            auto* item = platform::Instantiate<ItemSelectItem>(itemTemplate, coinUpParent);
            if (!item) continue;
            const int owned = info ? Owned(info->userCoinUpTicketList, ticket.coinUpTicketId) : 0;
            item->SetData(kCoinTicketType, ticket.coinUpTicketName, ticket.coinUpTicketId, owned,
                          platform::Guard(self, [](ItemSelectBase& popup, const ItemSelectItem& chosen) {
                              popup.OnSelectCoinTicket(chosen);
                          }));
            coinUpTicketItems.push_back(item);
        }
    }
    if (master.mstCardExpUpTicketList) {
        for (const auto& ticket : *master.mstCardExpUpTicketList) {
            auto* item = platform::Instantiate<ItemSelectItem>(itemTemplate, cardExpUpParent);
            if (!item) continue;
            const int owned = info ? Owned(info->userCardExpUpTicketList, ticket.cardExpUpTicketId) : 0;
            item->SetData(kCardExpTicketType, ticket.cardExpUpTicketName, ticket.cardExpUpTicketId, owned,
                          platform::Guard(self, [](ItemSelectBase& popup, const ItemSelectItem& chosen) {
                              popup.OnSelectCardTicket(chosen);
                          }));
            cardExpUpTicketItems.push_back(item);
        }
    }
    // The hook of the derived popup runs after the ticket rows exist. The popup then stays hidden
    // until Show.
    InitEvent();
    SetActive(false);
}

// Order matters: useHeartCnt is set before SetEvent, because the mahjong popup takes its matching
// type from it. SetActive comes last, so the popup appears already filled in.
void ItemSelectBase::Show(int useHeart, int heartBetCnt, OnFinish finish) {
    onFinish = std::move(finish);
    useHeartCnt = useHeart;
    coinUpTicketId = 0;
    expUpTicketId = 0;
    MarkSelected();
    SetEvent(heartBetCnt);
    SetActive(true);
}

void ItemSelectBase::OnSelectCoinTicket(const ItemSelectItem& item) {
    AudioManager::PlayButtonSE();
    // A tap on the chosen ticket takes it back: with 12 chosen, tapping 12 gives 0 and tapping 15
    // gives 15.
    coinUpTicketId = coinUpTicketId == item.id ? 0 : item.id;
    MarkSelected();
}

void ItemSelectBase::OnSelectCardTicket(const ItemSelectItem& item) {
    AudioManager::PlayButtonSE();
    expUpTicketId = expUpTicketId == item.id ? 0 : item.id;
    MarkSelected();
}

// Compares every row with the single chosen id, so at most one id per list is marked. An id of 0
// stands for no choice and relies on no ticket having that id.
void ItemSelectBase::MarkSelected() {
    for (ItemSelectItem* item : coinUpTicketItems) item->SetSelected(item->id == coinUpTicketId);
    for (ItemSelectItem* item : cardExpUpTicketItems) item->SetSelected(item->id == expUpTicketId);
}

void ItemSelectBase::UpdateBonus(int level) {
    for (ItemSelectItem* item : coinUpTicketItems) item->UpdateBonus(level);
    for (ItemSelectItem* item : cardExpUpTicketItems) item->UpdateBonus(level);
}

void ItemSelectBase::RefreshHeartCounts() {
    // There is nothing to show before the first SetEvent has filled heartData.
    if (!heartData) return;
    if (txtHeart) txtHeart->SetText(std::to_string(heartData->heartCnt));
    if (txtHeartItem) txtHeartItem->SetText(std::to_string(heartData->itemCnt));
}

void ItemSelectBase::ShowOldMaidItems(platform::Text* shuffle, platform::Text* jokerLoupe) {
    const userData* data = GameData::Instance()._userData.get();
    if (!data) return;
    if (shuffle) shuffle->SetText(std::to_string(data->shuffleItemCnt));
    if (jokerLoupe) jokerLoupe->SetText(std::to_string(data->jokerGlassesItemCnt));
}

void ItemSelectBase::OnPlay() {
    AudioManager::PlayButtonSE();
    // The bet can be 0 here, for example on a 3-heart base with fewer than 3 hearts, and no match
    // may start like that.
    if (useHeartCnt <= 0) {
        if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowDialogOK("", kNoBet, nullptr, true);
        return;
    }
    GameData& game = GameData::Instance();
    // Stored before Play, because Play may finish straight away and the match needs the
    // percentage.
    game.totalPctg = TotalPctg(game, MasterData::Instance());
    Play();
}

void ItemSelectBase::OnCancel() {
    AudioManager::PlayCancelSE();
    // The callback is moved out before Close, so it no longer depends on the popup's own fields
    // and runs exactly once.
    OnFinish finish = std::move(onFinish);
    Close();
    if (finish) finish(false, 0, 0, 0, false);
}

// Passes on the current choice. It neither closes the popup nor clears the callback.
void ItemSelectBase::Finish(bool play, bool enableGBT) {
    if (onFinish) onFinish(play, coinUpTicketId, expUpTicketId, useHeartCnt, enableGBT);
}

int32_t ItemSelectBase::TotalPctg(const GameData& game, const MasterData& master) {
    const userData* data = game._userData.get();
    const userInfo* info = game._userInfo.get();
    // The deck bonus needs both an icon and a current deck, so lacking either gives 0 without
    // looking at the cards.
    if (!data || data->iconId <= 0 || !info || !info->userIdolCardDeckList) return 0;
    const userIdolCardDeck* deck = info->userIdolCardDeckList->FindById(data->cardDeckId);
    if (!deck) return 0;

    // The favourite card of the player, not of the deck, names the member and the costume here.
    const MstIdolCard* favourite = data->oshiCard && master.mstIdolCardList
                                       ? master.mstIdolCardList->FindByCardId(data->oshiCard->cardId)
                                       : nullptr;
    const std::optional<DeckBonus::IconData> icon = DeckBonus::MakeIconData(data->iconId, master);
    // The costume bonus needs an icon of the costume rarity and a favourite card with the same
    // costume; having only one of the two is not enough.
    const bool costume = icon && icon->rarity == DeckBonus::kCostumeRarity && favourite &&
                         icon->costumeId == favourite->costumeId;
    const int favouriteMember = data->oshiCard ? data->oshiCard->memberId : 0;
    // The sum is kept in 64 bits and narrowed only after the icon factor has been applied.
    const int64_t sum = deck->userIdolCardList ? DeckBonus::DeckSum(deck->deckType, *deck->userIdolCardList,
                                                                    favouriteMember, data->favoriteBoost)
                                               : 0;
    return static_cast<int32_t>(DeckBonus::Total(sum, DeckBonus::IconFactor(icon, costume, game)));
}

// Puts out all layouts and hearts, so that UseLayout has to light just the one it picks.
void ItemSelect::InitEvent() {
    for (BetHeart& layout : betHearts) {
        if (layout.node) layout.node->SetActive(false);
        for (platform::Image* img : layout.imgs) img->SetActive(false);
    }
}

// kCaps and betHearts are paired by index: a cap of 4 picks the third layout. A cap of 5 matches
// none, betHeart stays null and LightHearts does nothing.
void ItemSelect::UseLayout(int cap) {
    betHeart = nullptr;
    for (size_t i = 0; i < kCaps.size(); ++i) {
        if (kCaps[i] == cap) betHeart = &betHearts[i];
    }
    if (betHeart && betHeart->node) betHeart->node->SetActive(true);
}

void ItemSelect::ShowBonus(const BetBonus& bonus) {
    if (bonus.btn) bonus.btn->SetActive(true);
    if (bonus.img) bonus.img->SetActive(false);
}

// Sets every heart, not just the new one, so the same call works for raising the bet and for
// starting afresh. A count of 3 lights indexes 0 to 2.
void ItemSelect::LightHearts(int count) {
    if (!betHeart) return;
    for (size_t i = 0; i < betHeart->imgs.size(); ++i)
        betHeart->imgs[i]->SetActive(static_cast<int>(i) < count);
}

void ItemSelect::Play() {
    // As long as the player's own hearts cover the bet there is nothing to confirm.
    if (!heartData || !heartData->useHeartItem) {
        Finish(true, false);
        return;
    }
    MenuPopup* popup = MenuPopup::Instance();
    auto* confirm = popup ? popup->AddChild<ItemSelectConfirm>(confirmTemplate, false) : nullptr;
    if (!confirm) return;
    const userData* data = GameData::Instance()._userData.get();
    const int owned = data ? data->heartItemCnt : 0;
    // The items used are those owned minus those left after the bet: 3 owned and 1 left means 2
    // are used.
    confirm->Show(owned, owned - heartData->itemCnt,
                  platform::Guard(RefAs<ItemSelect>(), [](ItemSelect& self, bool use) {
                      // Declining leaves the bet popup open with the bet as it was.
                      if (use) self.Finish(true, false);
                  }));
}

void ItemSelectMahjong::SetEvent(int heartBetCnt) {
    matchingType = useHeartCnt;
    UseLayout(heartBetCnt);
    for (const BetBonus& other : betBonuses) {
        if (other.btn) other.btn->SetActive(false);
    }
    // A base of 1 takes the first button, 2 or 3 the second; the clamp keeps other values inside
    // the array.
    betBonus = &betBonuses[matchingType == 3 ? 1 : std::clamp(matchingType - 1, 0, 1)];
    ShowBonus(*betBonus);
    const userData* data = GameData::Instance()._userData.get();
    const int hearts = data ? data->heart : 0;
    heartData.emplace(hearts, data ? data->heartItemCnt : 0, heartBetCnt);
    // With 2 hearts and 1 item the bet starts at 0. One step of 3 then opens the item, leaving 4
    // hearts and a bet of 3.
    if (matchingType == 3 && hearts < 3) {
        // Too few hearts for the 3-heart base: the player bets it with the bonus button.
        useHeartCnt = 0;
    } else {
        // The base bet is spent at once, so the counts on screen show what is left after it.
        heartData->Bet(matchingType);
    }
    LightHearts(useHeartCnt);
    RefreshHeartCounts();
}

void ItemSelectMahjong::OnHeartBet(int cnt) {
    // A step that would go past the cap is refused, so the bet never overshoots the layout's hearts.
    if (!heartData || !heartData->IsBet(cnt) || useHeartCnt + cnt > heartData->maxCnt) return;
    AudioManager::PlayButtonSE();
    if (heartData->totalHeartCnt > 0) {
        useHeartCnt += cnt;
        heartData->Bet(cnt);
        LightHearts(useHeartCnt);
    }
    if (useHeartCnt >= 2 && matchingType > 0) {
        // The level is the bet as a multiple of the base, and badges start at twice the base. With
        // base 3, a bet of 6 gives level 2 and badge 0; a bet of 3 gives -1, no badge.
        const int level = useHeartCnt / matchingType;
        if (level > 0) UpdateBonus(level - 2);
    }
    RefreshHeartCounts();
}

void ItemSelectBabanuki::InitEvent() {
    // The base version must still run, or the heart layouts would not be hidden at the start.
    ItemSelect::InitEvent();
    ShowOldMaidItems(txtShuffleItemCnt, txtJokerLoupeCnt);
}

void ItemSelectBabanuki::SetEvent(int heartBetCnt) {
    UseLayout(heartBetCnt);
    ShowBonus(betBonus);
    const userData* data = GameData::Instance()._userData.get();
    heartData.emplace(data ? data->heart : 0, data ? data->heartItemCnt : 0, heartBetCnt);
    // The base is fixed at one heart, so Show has to be called with useHeart 1 for useHeartCnt to
    // agree with what is spent.
    heartData->Bet(1);
    LightHearts(1);
    RefreshHeartCounts();
}

void ItemSelectBabanuki::OnHeartBet() {
    // Refused when hearts and items together cannot pay one more, or when the bet has reached the
    // cap.
    if (!heartData || !heartData->IsBet(1) || useHeartCnt >= heartData->maxCnt) return;
    AudioManager::PlayButtonSE();
    if (heartData->totalHeartCnt > 0) {
        useHeartCnt += 1;
        heartData->Bet(1);
        LightHearts(useHeartCnt);
    }
    // The second heart shows badge 0, the third badge 1.
    if (useHeartCnt > 1) UpdateBonus(useHeartCnt - 2);
    RefreshHeartCounts();
}

// used is what the bet has broken open, so 3 owned and 2 used reads as 3 before and 1 after.
void ItemSelectConfirm::Show(int owned, int used, std::function<void(bool use)> answer) {
    onUse = std::move(answer);
    if (txtMsg) txtMsg->SetText(platform::Format(ItemSelect::kConfirmFormat, used));
    if (txtBefore) txtBefore->SetText(std::to_string(owned));
    if (txtAfter) txtAfter->SetText(std::to_string(owned - used));
}

void ItemSelectConfirm::OnUse() {
    AudioManager::PlayButtonSE();
    OnClose(true);
}

void ItemSelectConfirm::OnCancel() {
    AudioManager::PlayCancelSE();
    OnClose(false);
}

// Both buttons end here. The callback is taken out first and called after Close, so the answer
// runs with this popup already closed.
void ItemSelectConfirm::OnClose(bool use) {
    auto answer = std::move(onUse);
    Close();
    if (answer) answer(use);
}

}  // namespace morvane
