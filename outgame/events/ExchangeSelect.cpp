/*
 * Runs one exchange event from its goods list to the finished exchange. SetData starts a chain in
 * which each step triggers the next: the currency icon, the request for the cards held, then the
 * tiles, which copy the icon and the ownership known at that moment. A tapped tile comes back as a
 * goods id, leads to a confirmation or a shortage message, and a yes sends the request. A
 * successful reply enters the chain again at UpdateList, so mst, spUnit and UserHoldCards must
 * outlive the tiles.
 */
#include "outgame/events/ExchangeSelect.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "core/RewardManager.h"
#include "core/protocol/getExchangeInfo.h"
#include "data/userHoldCardList.h"
#include "outgame/events/ExchangeCardConfirm.h"
#include "outgame/events/ExchangeCardSelectItem.h"
#include "outgame/events/ExchangeConfirm.h"
#include "outgame/events/ExchangeSelectItem.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/GridLayoutGroup.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/ImageLoder.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;

// Paired with HideBusy: shown when a request was queued and hidden first thing in its reply. Both
// do nothing when there is no indicator.
void ShowBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}
void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

template <class List>
bool Holds(const std::shared_ptr<List>& list, int id) {
    return list && list->FindById(id) != nullptr;
}

}  // namespace

// Topaz exchanges read kiramekiPt and every other type reads coin. Without user data the balance
// is 0, so any goods with a price above 0 ends in the shortage message.
int ExchangeSelect::Balance(int exchangeType) {
    const userData* data = GameData::Instance()._userData.get();
    if (!data) return 0;
    return exchangeType == kTopazType ? data->kiramekiPt : data->coin;
}

// The text depends on the kind that GetRewardType derives from the raw reward type. Kinds found in
// the profile share one text with the reward's name put in; a kind without a case gets the
// completion line alone.
std::string ExchangeSelect::CompleteMessage(int rewardType) {
    const std::string done = "<size=24>交換が完了しました。</size>";
    switch (RewardManager::GetRewardType(rewardType)) {
        case RewardManager::reward_ticket_exp:
            return done + "\n\n<size=20>交換したアイテムは、「プレゼントボックス」から確認できます。</size>";
        case RewardManager::reward_card:
            return done + "\n\n<size=20>交換したカードは、「コレクション画面」で確認できます。</size>";
        case RewardManager::reward_icon:
        case RewardManager::reward_syougou:
        case RewardManager::reward_shutamp:
        case RewardManager::reward_cyalume:
            return done + "\n\n<size=20>交換したアイテムは、「プロフィール」の\n「" +
                   std::string(RewardManager::GetRewardName(rewardType)) + "変更」から確認できます。</size>";
        case RewardManager::reward_ticket_gacha:
            return done + "\n\n<size=20>交換したアイテムは、「ガチャ」で使用できます。</size>";
        default:
            return done;
    }
}

// Without a grid the tiles go straight onto the scroll content. ShowGoods clears whatever this
// returns, so that node must hold nothing but tiles.
platform::SceneObject* ExchangeSelect::TileParent() const {
    return gridLayoutGroup ? static_cast<platform::SceneObject*>(gridLayoutGroup) : content;
}

void ExchangeSelect::SetData(const MstExchange& exchange) {
    // Stored before the load starts, since the later steps read the event from mst.
    mst = exchange;
    // Other types keep the grid values from Layout. This only ever switches to the card layout and
    // never back, which holds as long as a popup isn't reused for another type.
    if (exchange.exchangeType == kCardType) SetGridLayout(cardGridLayout);
    LoadUnitIcon(GetUnitIconId(exchange.exchangeType));
}

void ExchangeSelect::SetGridLayout(const GridLayout& layout) {
    if (!gridLayoutGroup) return;
    gridLayoutGroup->padding = {layout.paddingLeft, layout.paddingRight, layout.paddingTop,
                                layout.paddingBottom};
    gridLayoutGroup->cellSize = layout.cellSize;
    gridLayoutGroup->spacing = layout.spacing;
    gridLayoutGroup->MarkRectChanged();
}

// The list waits for the icon because a tile receives the sprite only when it is created. A failed
// load still continues, with the sprite held before or none. For topaz the id 4 gives
// icon_exchange_0004.
void ExchangeSelect::LoadUnitIcon(int id) {
    ImageLoder* loader = ImageLoder::Instance();
    if (!loader) {
        UpdateList();
        return;
    }
    loader->LoadLocalSprite(
        folderExchange, platform::Format("icon_exchange_{0:D4}", id),
        platform::Guard(RefAs<ExchangeSelect>(),
                        [](ExchangeSelect& self, std::shared_ptr<platform::Sprite> sprite) {
                            if (sprite) self.spUnit = std::move(sprite);
                            self.UpdateList();
                        }),
        false);
}

void ExchangeSelect::UpdateList() {
    Client* client = Client::Instance();
    if (!client) return;
    const bool queued = client->GetExchangeInfo(platform::Guard(
        RefAs<ExchangeSelect>(),
        [](ExchangeSelect& self, ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
            HideBusy();
            // A failed refresh keeps the cards held before; the goods come from the event record.
            if (result == ClientBase::SUCCESS && protocol)
                self.UserHoldCards = static_cast<const protocol::getExchangeInfo&>(*protocol).UserHoldCards;
            self.ShowGoods();
        }));
    // Shown only for a queued request, as its reply is what hides the indicator again.
    if (queued) ShowBusy();
}

void ExchangeSelect::ShowGoods() {
    // Every tile made before sits in the grid, last to first.
    if (platform::SceneObject* tiles = TileParent()) {
        // Counting down keeps the remaining indexes valid even if a child leaves the parent as
        // soon as it is destroyed.
        for (size_t i = tiles->ChildCount(); i > 0; --i) platform::Destroy(tiles->Child(i - 1));
    }
    const int type = mst ? mst->exchangeType : 0;
    // The balance is read afresh on each rebuild and grouped by thousands, so 12500 reads 12,500.
    // With no event the type is 0, which means coins.
    SetLabel(txtChangeUnitNum,
             platform::Format("所持{0}：{1:#,0}", std::string(UnitName(type)), Balance(type)));
    SetExchangeList();
}

void ExchangeSelect::SetExchangeList() {
    // Both lists are emptied, though an event fills only one, because their refs point at the
    // tiles just destroyed and OnExchange searches them.
    exchangeItems.clear();
    exchangeCardItems.clear();
    if (!mst) return;
    for (const ExchangeGoods& goods : mst->goodsList) {
        if (mst->exchangeType == kCardType) {
            CreateExchangeCardItem(goods);
        } else {
            CreateExchangeItem(goods);
        }
    }
    // The grid's rows decide how far the list scrolls.
    if (content && gridLayoutGroup) {
        const size_t count = mst->goodsList.size();
        const int columns = std::max(1, gridLayoutGroup->constraintCount);
        // Rounds up, so 7 goods in 3 columns give (7 + 3 - 1) / 3 = 3 rows, and no goods give 0.
        // In the card layout that makes 60 + 30 + 3 * (198 + 50) = 834. Spacing is counted for the
        // last row too, which leaves room for the price under the cards.
        const size_t rows = (count + columns - 1) / columns;
        content->Rect().sizeDelta.y =
            gridLayoutGroup->padding.top + gridLayoutGroup->padding.bottom +
            static_cast<float>(rows) * (gridLayoutGroup->cellSize.y + gridLayoutGroup->spacing.y);
        content->MarkRectChanged();
    }
}

ExchangeSelect::ExchangeData ExchangeSelect::CreateExchangeData(const ExchangeGoods& goods,
                                                                bool isGet) const {
    // Filled by position, so the order must follow the fields of ExchangeData; most are ints, and
    // a swap would compile unnoticed.
    return {goods.goodsId,  goods.rewardType, goods.rewardId,    goods.rewardCnt,
            goods.costType, goods.price,      goods.newFlg != 0, isGet};
}

bool ExchangeSelect::IsHaveCard(int cardId) const {
    return Holds(UserHoldCards, cardId);
}

bool ExchangeSelect::IsHaveIcon(int iconId) {
    const userInfo* info = GameData::Instance()._userInfo.get();
    return info && Holds(info->userIconList, iconId);
}

bool ExchangeSelect::IsHaveSyogo(int syogoId) {
    const userInfo* info = GameData::Instance()._userInfo.get();
    return info && Holds(info->userSyogoList, syogoId);
}

bool ExchangeSelect::IsHaveStamp(int stampId) {
    const userInfo* info = GameData::Instance()._userInfo.get();
    return info && Holds(info->userStampList, stampId);
}

// Only icons, titles and stamps are looked up. Other kinds count as not owned and can be offered
// again; cards of a card exchange are checked by IsHaveCard instead.
bool ExchangeSelect::CheckOwnership(const ExchangeGoods& goods) const {
    switch (RewardManager::GetRewardType(goods.rewardType)) {
        case RewardManager::reward_icon:
            return IsHaveIcon(goods.rewardId);
        case RewardManager::reward_syougou:
            return IsHaveSyogo(goods.rewardId);
        case RewardManager::reward_shutamp:
            return IsHaveStamp(goods.rewardId);
        default:
            return false;
    }
}

void ExchangeSelect::CreateExchangeItem(const ExchangeGoods& goods) {
    auto* item = platform::Instantiate<ExchangeSelectItem>(exchangeSelectItem, TileParent());
    if (!item) return;
    // The tile is given a callback, not this popup, and reports only the goods id; OnExchange
    // finds the data again by that id.
    item->SetData(
        CreateExchangeData(goods, CheckOwnership(goods)), spUnit,
        platform::Guard(RefAs<ExchangeSelect>(), [](ExchangeSelect& self, int id) { self.OnExchange(id); }));
    exchangeItems.push_back(item->RefAs<ExchangeSelectItem>());
}

void ExchangeSelect::CreateExchangeCardItem(const ExchangeGoods& goods) {
    auto* item = platform::Instantiate<ExchangeCardSelectItem>(exchangeCardSelectItem, TileParent());
    if (!item) return;
    item->SetData(
        CreateExchangeData(goods, IsHaveCard(goods.rewardId)), spUnit,
        platform::Guard(RefAs<ExchangeSelect>(), [](ExchangeSelect& self, int id) { self.OnExchange(id); }));
    exchangeCardItems.push_back(item->RefAs<ExchangeCardSelectItem>());
}

void ExchangeSelect::OnExchange(int goodsId) {
    const ExchangeSelectItem* tile = nullptr;
    for (const auto& item : exchangeItems) {
        if (item && item->exchangeData.goodsId == goodsId) tile = item.Get();
    }
    // No goods tile has this id, so it belongs to a card tile; in a card exchange exchangeItems is
    // empty and this path is always taken.
    if (!tile) {
        HandleCardExchange(goodsId);
        return;
    }
    OfferExchange<ExchangeConfirm>(exchangeConfirm, tile->exchangeData);
}

void ExchangeSelect::HandleCardExchange(int goodsId) {
    const ExchangeCardSelectItem* tile = nullptr;
    for (const auto& item : exchangeCardItems) {
        if (item && item->exchangeData.goodsId == goodsId) tile = item.Get();
    }
    if (tile) OfferExchange<ExchangeCardConfirm>(exchangeCardConfirm, tile->exchangeData);
}

// The confirmation of one goods, or its shortage message when the balance is below the price.
template <class Confirm>
void ExchangeSelect::OfferExchange(const platform::Template& layout, const ExchangeData& goods) {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup || !mst) return;
    auto* confirm = popup->AddChild<Confirm>(layout, false);
    if (!confirm) return;
    // Read at the tap, not when the tile was built. A balance equal to the price passes: 300
    // against 300 is offered, 299 is not.
    const int balance = Balance(mst->exchangeType);
    if (balance < goods.price) {
        confirm->ShowError(mst->exchangeType);
        return;
    }
    const platform::Ref<AbstractPopup> shown = confirm->template RefAs<AbstractPopup>();
    // The callback holds its own copy of goods, because the tile it came from may be destroyed
    // before the answer. A no needs nothing here, since the confirmation closes itself.
    confirm->ShowConfirm(
        {mst->exchangeType, balance, goods.rewardType, goods.rewardId, goods.rewardCnt, goods.price}, spUnit,
        platform::Guard(RefAs<ExchangeSelect>(), [goods, shown](ExchangeSelect& self, bool ok) {
            if (ok) self.SendExchange(goods, shown);
        }));
}

void ExchangeSelect::SendExchange(const ExchangeData& goods, platform::Ref<AbstractPopup> confirm) {
    Client* client = Client::Instance();
    if (!client) return;
    const int rewardType = goods.rewardType;
    const bool queued = client->Exchange(
        goods.goodsId,
        platform::Guard(RefAs<ExchangeSelect>(),
                        [rewardType, confirm](ExchangeSelect& self, ClientBase::RESULTTYPE result,
                                              const std::shared_ptr<Protocol>& protocol) {
                            HideBusy();
                            MenuPopup* popup = MenuPopup::Instance();
                            // Closed on success and failure alike, as the confirmation has stayed
                            // open since its OK and takes no further answer. On failure the grid
                            // stays as it was.
                            if (popup) popup->Close(confirm.Get());
                            if (result != ClientBase::SUCCESS) {
                                if (popup && protocol) popup->ShowAPIErrorDialog(result, *protocol, nullptr);
                                return;
                            }
                            self.ShowExchangeCompleteMessage(rewardType);
                            // Asks for the held cards again before rebuilding, so that a card just
                            // taken shows as exchanged.
                            self.UpdateList();
                        }));
    if (queued) ShowBusy();
}

void ExchangeSelect::ShowExchangeCompleteMessage(int rewardType) {
    MenuPopup* popup = MenuPopup::Instance();
    auto* dialog = popup ? popup->AddChild<DialogOK>(popup->dialogOK, false) : nullptr;
    if (!dialog) return;
    // The completion texts are this screen's own, with size markup.
    if (dialog->text_body) dialog->text_body->richText = true;
    dialog->Show("", CompleteMessage(rewardType), nullptr);
}

void ExchangeSelect::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
