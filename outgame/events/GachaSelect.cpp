/*
 * Runs the gacha tab from the list request to the draw. Show starts ShowGacha, whose reply passes
 * through OnGachaInfo to ShowList, which builds the counter and one GachaItem per group. A press
 * on an item comes back to OnGacha, which asks for confirmation, and OnSendGacha then sends the
 * draw and loads its scene. OnGacha relies on the group list and ticket count that ShowList kept
 * from the last reply.
 */
#include "outgame/events/GachaSelect.h"

#include <algorithm>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/protocol/getGachaInfo.h"
#include "data/MstGachaGroupList.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/GachaConfirm.h"
#include "outgame/events/GachaItem.h"
#include "outgame/events/GachaItemDia.h"
#include "outgame/events/ListRows.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
constexpr const char* kMusic = "BGM_01";

void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}
void ShowBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

// A missing draw becomes an empty option, which the item shows as a draw that is not offered.
std::optional<GachaSelect::GachaAttribute> Option(const MstGacha* gacha) {
    if (!gacha) return std::nullopt;
    return GachaSelect::GachaAttribute{gacha->gachaId, gacha->cost};
}

}  // namespace

// Sorts the caller's list in place, so the groups stay in display order afterwards; groups with
// equal dispIndex keep the order of the reply.
std::vector<GachaSelect::GachaSummary> GachaSelect::Summaries(MstGachaGroupList& groups,
                                                              const protocol::getGachaInfo& reply,
                                                              int diamondPieces) {
    std::stable_sort(groups.begin(), groups.end(), [](const MstGachaGroup& a, const MstGachaGroup& b) {
        return a.dispIndex < b.dispIndex;
    });
    std::vector<GachaSummary> summaries;
    for (const MstGachaGroup& group : groups) {
        GachaSummary s;
        s.groupId = group.gachaGroupId;
        s.type = group.gachaType;
        s.imageUrl = group.imageUrl;
        s.dispDt = group.dispDt;
        s.gachaDetail.Copy(group.gachaDetail);
        // The reply has one member and one count of draws left, and they belong to this type
        // alone.
        if (group.gachaType == kIchioshiType) {
            s.memberId = reply.memberId;
            s.remainCnt = reply.remainCnt;
        }
        // The mark needs enough pieces and a group that allows it; either alone is not enough.
        s.isSec = diamondPieces >= gachaDiaMaxCount && group.isSecConfirm;
        s.single = Option(group.mstGachaList.FindByLotCnt(1));
        s.multi = Option(group.mstGachaList.FindByLotCnt(10));
        s.isTicket = group.isUseGachaTicket;
        // Each line gets the same ticket count, and isTicket decides whether the line may use it.
        s.ticket = reply.cardGachaTicketCnt;
        summaries.push_back(std::move(s));
    }
    return summaries;
}

void GachaSelect::Show(bool active) {
    if (active) {
        if (goMessage) goMessage->SetActive(false);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(kMusic);
        ShowGacha();
    }
    // Hiding the tab keeps its rows; they are cleared and requested again when it is next shown.
    SetActive(active);
}

void GachaSelect::ClearList() {
    // Stopped first, since the banners being loaded belong to the rows destroyed below.
    StopDownload();
    gachaItemList.clear();
    if (!goParent) return;
    // Runs from the last child to the first, so the indexes still to come stay valid even if a
    // child leaves the list at once.
    for (size_t i = goParent->ChildCount(); i > 0; --i) platform::Destroy(goParent->Child(i - 1));
}

void GachaSelect::ShowGacha() {
    ClearList();
    GameData& game = GameData::Instance();
    // Without bundle downloads the tab shows only its message and sends no request.
    if (!game.enableDownloadBundle) {
        if (goMessage) goMessage->SetActive(true);
        return;
    }
    Client* client = Client::Instance();
    const userData* data = game._userData.get();
    if (!client || !data) return;
    const bool queued = client->GetGachaInfo(
        data->memberId,
        platform::Guard(RefAs<GachaSelect>(), [](GachaSelect& self, ClientBase::RESULTTYPE result,
                                                 const std::shared_ptr<Protocol>& protocol) {
            self.OnGachaInfo(result, protocol);
        }));
    // The indicator is shown only for a queued request, because it is the reply that hides it
    // again.
    if (queued) ShowBusy();
}

void GachaSelect::OnGachaInfo(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    // Hidden before the result is looked at, so that a failure does not leave the indicator up.
    HideBusy();
    if (result != ClientBase::SUCCESS) {
        if (MenuPopup* popup = MenuPopup::Instance(); popup && protocol)
            popup->ShowAPIErrorDialog(result, *protocol, nullptr);
        return;
    }
    // The cast is unchecked: it relies on a successful reply to this request being a getGachaInfo.
    ShowList(static_cast<const protocol::getGachaInfo&>(*protocol));
}

void GachaSelect::ShowList(const protocol::getGachaInfo& reply) {
    // Cleared again although ShowGacha did so, since a second reply would otherwise add its rows
    // below the first ones.
    ClearList();
    userData* data = GameData::Instance()._userData.get();
    if (!data || !goParent) return;
    cardGachaTicketCnt = reply.cardGachaTicketCnt;
    // An empty list stands in for a missing one, so that Summaries always has a list to sort.
    mstGachaGroupList =
        reply.mstGachaGroupList ? reply.mstGachaGroupList : std::make_shared<MstGachaGroupList>();
    const int nowCnt = data->diamondPieceCnt;
    // Created before the items so that it is the first child of goParent.
    if (auto* counter = platform::Instantiate<GachaItemDia>(gachaItemDia, goParent))
        counter->Show(nowCnt, gachaDiaMaxCount);
    // The flag makes the message appear once on reaching the maximum: it is set when shown, stays
    // set on later visits, and is cleared when the count falls below the maximum.
    if (nowCnt < gachaDiaMaxCount) {
        data->enableMaxDiaMsg = false;
    } else if (!data->enableMaxDiaMsg) {
        data->enableMaxDiaMsg = true;
        if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowDialogOK("", kMaxDiaMsg, nullptr, false);
    }
    gachaSummaries = Summaries(*mstGachaGroupList, reply, nowCnt);
    std::vector<platform::Ref<BannerItem>> banners;
    for (const GachaSummary& summary : gachaSummaries) {
        auto* item = platform::Instantiate<GachaItem>(gachaItem, goParent);
        if (!item) continue;
        item->SetData(summary, platform::Guard(RefAs<GachaSelect>(),
                                               [](GachaSelect& self, int groupId, int gachaId, int memberId) {
                                                   self.OnGacha(groupId, gachaId, memberId);
                                               }));
        // Kept as Refs, as the rows are destroyed whenever the list is cleared.
        gachaItemList.push_back(item->RefAs<GachaItem>());
        banners.push_back(item->RefAs<BannerItem>());
    }
    StackRows(*goParent, Theme::kGap, Theme::kGap);
    StartDownload(std::move(banners));
}

void GachaSelect::OnGacha(int groupId, int gachaId, int memberId) {
    AudioManager::PlayButtonSE();
    // The ids are looked up in the kept list; if either is unknown, nothing opens.
    const MstGachaGroup* group = mstGachaGroupList ? mstGachaGroupList->FindById(groupId) : nullptr;
    const MstGacha* gacha = group ? group->mstGachaList.FindById(gachaId) : nullptr;
    MenuPopup* popup = MenuPopup::Instance();
    const userData* data = GameData::Instance()._userData.get();
    if (!gacha || !popup || !data) return;
    auto* confirm = popup->AddChild<GachaConfirm>(gachaConfirm, false);
    if (!confirm) return;
    // The id is copied because the popup answers later, when a new reply may have replaced the
    // list that gacha points into.
    const int id = gacha->gachaId;
    auto onFinish = platform::Guard(RefAs<GachaSelect>(), [id, memberId](GachaSelect& self, bool ok) {
        if (ok) self.OnSendGacha(id, memberId);
    });
    // Tickets go before coins, but only for a single draw in a group that accepts them; the coin
    // balance is then not checked. A gacha that was found implies its group, so group is not null
    // here.
    if (cardGachaTicketCnt > 0 && gacha->lotCnt == 1 && group->isUseGachaTicket) {
        confirm->ShowConfirm(cardGachaTicketCnt, 1, 1, GachaConfirm::kTicket, std::move(onFinish));
    } else if (data->coin < gacha->cost) {
        // Too few coins shows the error without passing onFinish, so no draw can follow: 299 coins
        // fail a cost of 300, while exactly 300 pass.
        confirm->ShowError(GachaConfirm::kCoin);
    } else {
        confirm->ShowConfirm(data->coin, gacha->cost, gacha->lotCnt, GachaConfirm::kCoin,
                             std::move(onFinish));
    }
}

void GachaSelect::OnSendGacha(int gachaId, int memberId) {
    Client* client = Client::Instance();
    if (!client) return;
    const bool queued =
        client->Gacha(gachaId, memberId,
                      platform::Guard(RefAs<GachaSelect>(), [](GachaSelect&, ClientBase::RESULTTYPE result,
                                                               const std::shared_ptr<Protocol>& protocol) {
                          HideBusy();
                          if (result != ClientBase::SUCCESS) {
                              if (MenuPopup* popup = MenuPopup::Instance(); popup && protocol)
                                  popup->ShowAPIErrorDialog(result, *protocol, nullptr);
                              return;
                          }
                          // The callback reads the prize type from GameData and not from the
                          // reply; the gacha scene is loaded only for types 1 and 2.
                          GameData& game = GameData::Instance();
                          game.selectScene = TitleScene::GACHA;
                          if (game.gacha_prizeType == 1 || game.gacha_prizeType == 2) Main::LoadGacha();
                      }));
    if (queued) ShowBusy();
}

void GachaSelect::OnClickTitle() {
    AudioManager::PlayButtonSE();
    if (TitleScene* scene = TitleScene::Instance()) scene->ShowTitle(false);
}

}  // namespace morvane
