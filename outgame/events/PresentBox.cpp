/*
 * Fills the two tabs from the server's lists and sends the requests to receive presents.
 * ShowPresentBox keeps the lists and resets the page records, SetPageData turns them into
 * PresentData rows, and ShowPageType and UpdateList draw the tab held in pageType. A row's button
 * comes back through the callback given to SetData, passes the heart check in OnReceive and ends
 * in ReceivePresentBox, which OnAllReceive also reaches after its question. OnReceiveReply swaps
 * in the reply's lists and starts again at SetPageData. ShowPresentBox has to run first, because
 * it alone gives each page its scroll.
 */
#include "outgame/events/PresentBox.h"

#include <algorithm>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/RewardManager.h"
#include "core/protocol/receivePresentBox.h"
#include "outgame/cards/CardGet.h"
#include "outgame/events/NodeHelpers.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
// More cards than this take the second card get popup.
constexpr size_t kFewCards = 3;

// A template lets both list types share one conversion. A null list yields no presents, so its tab
// is treated as empty. The fields are copied, and the rows no longer depend on the list's entries.
template <class List>
std::vector<PresentBox::PresentData> Presents(const std::shared_ptr<List>& list) {
    std::vector<PresentBox::PresentData> presents;
    if (!list) return presents;
    for (const auto& entry : *list) {
        presents.push_back(
            {entry.presentSeq, entry.rewardType, entry.rewardId, entry.rewardCnt, entry.title, entry.body});
    }
    return presents;
}

// Without player data this counts as 0 hearts, so the cap then refuses only a present that exceeds
// it alone.
int Hearts() {
    const auto& data = GameData::Instance()._userData;
    return data ? data->heart : 0;
}

}  // namespace

std::string PresentBox::CapacityNote(int capacity) {
    return "アイテム数が" + std::to_string(capacity) + "件を超えた時、古いものから順に削除されます。";
}

// PresentBoxAlert shows this text as well. It names the full capacity, not the lower count at
// which the notice starts.
std::string PresentBox::NearlyFullText(int capacity) {
    return "プレゼントBOXには\n" + std::to_string(capacity) +
           "件までしか入りません。\nアイテムを受け取りましょう！";
}

int PresentBox::Capacity() {
    const auto& data = GameData::Instance()._userData;
    return data ? data->maxPresentBoxCnt : kDefaultCapacity;
}

// With a capacity of 100 and the margin of 10, a counter of 90 is already nearly full and 89 is
// not. Missing user info, badge list or counter all answer false.
bool PresentBox::IsNearlyFull() {
    const auto& info = GameData::Instance()._userInfo;
    const auto& badges = info ? info->userIconBudgeList : nullptr;
    const userIconBudge* counter = badges ? badges->FindById(userIconBudge::badge_present) : nullptr;
    return counter && counter->dispCnt >= Capacity() - kNearlyFullMargin;
}

void PresentBox::OnCreate() {
    for (int kind = 0; kind < page_max; ++kind) {
        if (!tabs[kind]) continue;
        // Each listener captures its own tab index by value. A toggle that goes off reports a
        // change too, so only the one going on switches the page.
        tabs[kind]->onValueChanged.AddListener(
            platform::Guard(RefAs<PresentBox>(), [kind](PresentBox& self, bool on) {
                if (on) self.OnChangePageType(kind);
            }));
    }
}

void PresentBox::ShowPresentBox(std::shared_ptr<userPresentBoxList> own,
                                std::shared_ptr<userFriendPresentBoxList> friends, bool isChecke) {
    presentBoxList = std::move(own);
    friendPresentBoxList = std::move(friends);
    SetLabel(txtComment, CapacityNote(Capacity()));
    MenuPopup* popups = MenuPopup::Instance();
    if (isChecke && IsNearlyFull() && popups)
        popups->ShowDialogOK("", NearlyFullText(Capacity()), nullptr, true);
    // Fresh records drop the page numbers and rows of an earlier showing. The scroll is set here
    // and SetPageData leaves it alone, so it survives every receipt.
    for (int kind = 0; kind < page_max; ++kind) {
        presentBoxPages[kind] = PresentBoxPage{};
        presentBoxPages[kind].scroll = scrollRects[kind];
    }
    pageType = page_own;
    SetPageData();
}

// Leaves pageType as it is, so after a receipt the player stays on the same tab, back at its first
// page.
void PresentBox::SetPageData() {
    presentBoxPages[page_own].presentDatas = Presents(presentBoxList);
    presentBoxPages[page_friend].presentDatas = Presents(friendPresentBoxList);
    for (int kind = 0; kind < page_max; ++kind) {
        PresentBoxPage& page = presentBoxPages[kind];
        page.count = static_cast<int>(page.presentDatas.size());
        page.page = page.count > 0 ? 1 : 0;
        // Rounds up: 45 presents give (45 + 19) / 20 = 3 pages, 40 give 2, and none give 0.
        page.maxPage = (page.count + kRowsPerPage - 1) / kRowsPerPage;
        ShowNode(goExclamations[kind], page.count > 0);
    }
    ShowPageType();
}

void PresentBox::ShowPageType() {
    for (int kind = 0; kind < page_max; ++kind) {
        ShowNode(scrollRects[kind], kind == pageType);
        ShowNode(goScrollParent[kind], kind == pageType);
        // Set without notifying, so that drawing the tab does not run the listener from OnCreate
        // again.
        if (tabs[kind] && kind == pageType) tabs[kind]->SetIsOnWithoutNotify(true);
    }
    UpdateList();
}

void PresentBox::UpdateList() {
    PresentBoxPage& page = presentBoxPages[pageType];
    // An empty tab has page 0 and maxPage 0 but reads "1 / 1".
    SetLabel(txtPageNow, std::to_string(std::max(page.page, 1)));
    SetLabel(txtPageMax, std::to_string(std::max(page.maxPage, 1)));
    // The rows are the half-open range from begin to end. Page 3 of 45 presents gives begin 40 and
    // end min(60, 45) = 45, so five rows; page 0 gives an empty range.
    const int begin = page.page > 0 ? (page.page - 1) * kRowsPerPage : 0;
    const int end = page.page > 0 ? std::min(page.page * kRowsPerPage, page.count) : 0;
    platform::SceneObject* content = page.scroll ? page.scroll->content.Get() : nullptr;
    if (content) {
        // Rows already there are filled again in order; missing ones are made, surplus ones go.
        std::vector<PresentBoxItem*> items;
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            auto* item = dynamic_cast<PresentBoxItem*>(content->Child(i));
            // A row marked for destruction can still be among the children, so it is passed over
            // rather than filled again.
            if (item && !item->IsDestroying()) items.push_back(item);
        }
        const platform::Ref<PresentBox> self = RefAs<PresentBox>();
        // The rows hold this callback, so it keeps a reference that is checked on each call
        // instead of a bare pointer to the box.
        auto onReceive = [self](const PresentData& present) {
            if (PresentBox* box = self.Get()) box->OnReceive(present);
        };
        size_t used = 0;
        for (int i = begin; i < end; ++i, ++used) {
            PresentBoxItem* item = used < items.size()
                                       ? items[used]
                                       : platform::Instantiate<PresentBoxItem>(itemTemplate, content);
            if (item) item->SetData(page.presentDatas[i], onReceive);
        }
        for (size_t i = used; i < items.size(); ++i) platform::Destroy(items[i]);
    }
    ShowNode(goNothing, page.count <= 0);
    // Applied on every redraw, so a new page does not keep the scroll position of the one before.
    if (page.scroll) page.scroll->SetNormalizedPosition({0, 1});
    if (btnForward) btnForward->SetInteractable(page.page > 1);
    if (btnNext) btnNext->SetInteractable(page.page < page.maxPage);
    if (btnReceive) btnReceive->SetInteractable(page.count > 0);
}

// The current tab is ignored before the sound plays, and an index outside the tabs never reaches
// the arrays.
void PresentBox::OnChangePageType(int type) {
    if (type == pageType || type < 0 || type >= page_max) return;
    AudioManager::PlayButtonSE();
    pageType = type;
    ShowPageType();
}

// The friends' tab keeps to its first page: only the own tab pages.
void PresentBox::OnForward() {
    if (pageType != page_own) return;
    AudioManager::PlayButtonSE();
    PresentBoxPage& page = presentBoxPages[pageType];
    if (page.page <= 1) return;
    --page.page;
    UpdateList();
}

void PresentBox::OnNext() {
    if (pageType != page_own) return;
    AudioManager::PlayButtonSE();
    PresentBoxPage& page = presentBoxPages[pageType];
    if (page.page >= page.maxPage) return;
    ++page.page;
    UpdateList();
}

void PresentBox::OnReceive(const PresentData& present) {
    AudioManager::PlayButtonSE();
    // The sum may reach the cap but not pass it: 100 hearts and a present of 4 make 104 and go
    // through, while a present of 5 is refused without a request.
    if (present.rewardType == RewardManager::reward_heart && Hearts() + present.rewardCnt > kHeartCap) {
        if (MenuPopup* popups = MenuPopup::Instance())
            popups->ShowDialogOK("", kHeartCapText, nullptr, false);
        return;
    }
    ReceivePresentBox(false, present.presentSeq);
}

void PresentBox::OnAllReceive() {
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    // This looks only at the hearts already held, not at what the page would add: 103 hearts still
    // lead to the question, 104 do not.
    if (pageType == page_friend && Hearts() >= kHeartCap) {
        popups->ShowDialogOK("", kHeartCapText, nullptr, true);
        return;
    }
    const PresentBoxPage& page = presentBoxPages[pageType];
    // An empty tab has page 0, which would make the index below negative. On page 2 the index is
    // (2 - 1) * 20 = 20, the first row shown there.
    if (page.page < 1) return;
    // The server takes the first present of the page shown for the whole page.
    const int64_t first = page.presentDatas[(page.page - 1) * kRowsPerPage].presentSeq;
    popups->ShowDialogOKCancel("", kReceiveAllText,
                               platform::Guard(RefAs<PresentBox>(),
                                               [first](PresentBox& self, bool ok) {
                                                   if (ok) self.ReceivePresentBox(true, first);
                                               }),
                               true);
}

// Both ways of receiving end here. The tab goes out as pageType + 1, so the own tab is sent as 1
// and the friends' tab as 2.
void PresentBox::ReceivePresentBox(bool isBulk, int64_t presentSeq) {
    Client* client = Client::Instance();
    const platform::Ref<PresentBox> self = RefAs<PresentBox>();
    auto done = [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (PresentBox* box = self.Get()) box->OnReceiveReply(result, protocol);
    };
    // The indicator appears only once the client has accepted the request, since OnReceiveReply is
    // what hides it.
    if (!client || !client->ReceivePresentBox(pageType + 1, isBulk, presentSeq, done)) return;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

void PresentBox::OnReceiveReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    MenuPopup* popups = MenuPopup::Instance();
    // On a failure the kept lists and the rows on screen stay as they were.
    if (result != ClientBase::SUCCESS) {
        if (popups && protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
        return;
    }
    const auto& reply = static_cast<const protocol::receivePresentBox&>(*protocol);
    GameData& game = GameData::Instance();
    // The home screen announces a newly earned title once it is back on top.
    if (game._userData) game._userData->isDispSyogoDialog = reply.isDispSyogoDialog;
    presentBoxList = reply.userPresentBoxList;
    friendPresentBoxList = reply.userFriendPresentBoxList;
    // Only the cards of this receipt are presented: a reply without the key brought none, whatever an
    // earlier draw left as the session's latest level-ups.
    const auto& cards = reply.cardLevelUpInfoList;
    if (popups && (!cards || cards->empty())) {
        popups->ShowDialogOK("", reply.resultMsg, nullptr, true);
    } else if (popups) {
        // Three cards take template 0 and four take template 1.
        const platform::Template& tmpl = cardGetTemplates[cards->size() > kFewCards ? 1 : 0];
        if (auto* cardGet = popups->AddChild<CardGet>(tmpl, false)) {
            const platform::Ref<CardGet> shown = cardGet->RefAs<CardGet>();
            // The callback may run after the popup is gone, so it goes through a checked
            // reference.
            cardGet->Show(*cards, [shown] {
                if (CardGet* popup = shown.Get()) popup->Close();
            });
        }
    }
    // Runs even when no popup could be shown, so the rows always follow the lists just stored.
    SetPageData();
}

void PresentBox::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

void PresentBoxItem::SetData(const PresentBox::PresentData& data, OnReceiveItem onReceive) {
    // The row keeps its own copy, because SetPageData replaces the page's vector while rows may
    // still exist.
    present = data;
    onReceiveItem = std::move(onReceive);
    // What an earlier present showed goes first: the picture, or the card widget under the node.
    ShowNode(imgPresent, false);
    if (cardNode) {
        for (size_t i = 0; i < cardNode->ChildCount(); ++i) platform::Destroy(cardNode->Child(i));
    }
    RewardManager::SetReward(present.rewardType, present.rewardCnt, present.rewardId, imgPresent,
                             &cardTemplate, cardNode);
    SetLabel(txtTitle, present.title);
    SetLabel(txtCount, "x" + std::to_string(present.rewardCnt));
    SetLabel(txtBody, present.body);
}

// Hands the kept copy to the box, which decides whether a request is sent; a row not yet filled
// has no callback and does nothing.
void PresentBoxItem::OnReceive() {
    if (onReceiveItem) onReceiveItem(present);
}

}  // namespace morvane
