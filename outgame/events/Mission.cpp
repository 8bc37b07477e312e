/*
 * Fetches the player's missions when the popup opens, turns the weekly and regular lists into
 * sorted pages of rows, and sends receive requests for finished ones. Both requests end in
 * OnReply, and a successful reply rebuilds both pages through SetPageData, which picks the page
 * kind and ends in UpdateList. pageType decides which page is drawn and which key a receive sends;
 * while a receive is under way it is page_none and receivedPageType remembers where the player
 * was. A row copies its mission and hands a tap back through a callback that holds only a Ref to
 * the popup.
 */
#include "outgame/events/Mission.h"

#include <algorithm>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/RewardManager.h"
#include "data/MasterData.h"
#include "platform/text/Format.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;

// progress / target as the list orders and draws it; a target of 0 counts as no progress, so that the
// order stays defined.
float Ratio(int progress, int target) {
    // The guard also keeps NaN out: 0 / 0 would compare unequal to everything, and std::sort needs
    // a consistent order from DataSort.
    return target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f;
}

// Puts "|" between the parts: {"1001", "1005"} becomes "1001|1005", one part stays bare and no
// parts give an empty string. The separator depends on the text so far, so parts must not be
// empty; the caller passes only numbers.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "|") + part;
    return text;
}

// Shared by both page kinds. make supplies what differs between the lists (the weekly missionSeq),
// and the common fields are filled in afterwards. A missing list or master table gives an empty
// page instead of an error.
template <class List, class Make>
std::vector<Mission::MissionData> Rows(const std::shared_ptr<List>& list, Make make) {
    std::vector<Mission::MissionData> rows;
    const MstMissionList* master = MasterData::Instance().mstMissionList.get();
    if (!list || !master) return rows;
    for (const auto& entry : *list) {
        // A mission the master table does not know is not listed.
        const MstMission* mst = master->FindById(entry.missionId);
        if (!mst) continue;
        Mission::MissionData row = make(entry);
        row.missionId = entry.missionId;
        row.progressValue = entry.progressValue;
        row.targetValue = entry.targetValue;
        row.status = entry.status;
        // The master entry is copied, so a row needs no pointer into the table later.
        row.mst = *mst;
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(), &Mission::DataSort);
    return rows;
}

// Runs after every rebuild and so returns the page to 1. maxPage rounds up: 41 rows give (41 + 19)
// / 20 = 3, 20 rows give 39 / 20 = 1, and 0 rows give 19 / 20 = 0.
void Paginate(Mission::MissionPage& page) {
    page.count = static_cast<int>(page.missionDatas.size());
    page.page = page.count > 0 ? 1 : 0;
    page.maxPage = (page.count + Mission::kRowsPerPage - 1) / Mission::kRowsPerPage;
}

bool AnyFinished(const std::vector<Mission::MissionData>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const Mission::MissionData& r) { return r.status == 1; });
}

}  // namespace

// Compares by leader, then status from high to low (received, finished, in progress), then ratio
// from high to low, then master sort and id from low to high. The id settles the last tie, so rows
// with different ids keep the same order from one reply to the next.
bool Mission::DataSort(const MissionData& a, const MissionData& b) {
    const bool aFirst = a.missionId == kFirstMissionId, bFirst = b.missionId == kFirstMissionId;
    if (aFirst != bFirst) return aFirst;
    if (a.status != b.status) return a.status > b.status;
    const float ra = Ratio(a.progressValue, a.targetValue), rb = Ratio(b.progressValue, b.targetValue);
    // Progress 1 of 2 and 2 of 4 both give 0.5 and fall through to the sort value.
    if (ra != rb) return ra > rb;
    if (a.mst.sort != b.mst.sort) return a.mst.sort < b.mst.sort;
    return a.missionId < b.missionId;
}

// The scroll areas are made once here and kept; later replies only refill them. They must exist
// before the first reply reaches UpdateList, so the request goes last.
void Mission::OnFirstFrame() {
    for (MissionPage& page : missionPages) {
        page.scroll = platform::Instantiate<platform::ScrollRect>(scrollTemplate, pageParent);
    }
    pageType = page_none;
    receivedPageType = page_none;
    for (platform::Toggle* toggle : toggles) {
        if (!toggle) continue;
        // Both tabs share this handler, and a tab change reports the tab going off as well as the
        // one going on. OnChangePage drops the off report.
        toggle->onValueChanged.AddListener(
            platform::Guard(RefAs<Mission>(), [](Mission& self, bool isOn) { self.OnChangePage(isOn); }));
    }
    GetMissionInfo();
}

void Mission::GetMissionInfo() {
    Client* client = Client::Instance();
    const platform::Ref<Mission> self = RefAs<Mission>();
    // The callback holds a Ref and not a raw pointer, because the popup can be closed before the
    // reply comes; Get() then yields null and the reply is dropped.
    auto done = [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (Mission* mission = self.Get()) mission->OnReply(result, protocol, true);
    };
    // The indicator is shown only for a request that was sent, since it is OnReply that hides it.
    if (!client || !client->GetMissionInfo(protocol::getMissionInfo::type_all, done)) return;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

// Parks the shown page kind in receivedPageType and sets page_none. While pageType is page_none,
// Shown() is null and neither branch of OnReceive or OnAllReceive matches, so another tap on a
// receive button sends nothing. SetRegularPage later reads the parked kind to decide which page to
// show.
void Mission::ReceiveMissionReward(const std::string& missionSeqs, const std::string& missionIds,
                                   const std::string& eventMissionIds) {
    receivedPageType = pageType;
    pageType = page_none;
    Client* client = Client::Instance();
    const platform::Ref<Mission> self = RefAs<Mission>();
    auto done = [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (Mission* mission = self.Get()) mission->OnReply(result, protocol, false);
    };
    if (!client || !client->ReceiveMissionReward(missionSeqs, missionIds, eventMissionIds, done)) {
        // Nothing was sent, so no reply will restore the page kind; it has to be put back here.
        pageType = receivedPageType;
        receivedPageType = page_none;
        return;
    }
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

// Common end of both requests. refresh is true only for the request made on opening, so the voice
// and the present box notice do not repeat after each receive.
void Mission::OnReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol,
                      bool refresh) {
    // Hidden before the result is looked at, so a failure does not leave it covering the error
    // dialog.
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    if (result != ClientBase::SUCCESS) {
        // A failed receive leaves the page shown as it was.
        if (pageType == page_none && receivedPageType != page_none) {
            // After a failed first request both members are page_none and this is skipped.
            pageType = receivedPageType;
            receivedPageType = page_none;
        }
        MenuPopup* popups = MenuPopup::Instance();
        if (popups && protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
        return;
    }
    if (refresh) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(kVoiceId);
        const GameData& game = GameData::Instance();
        const auto& badges = game._userInfo ? game._userInfo->userIconBudgeList : nullptr;
        const userIconBudge* present = badges ? badges->FindById(userIconBudge::badge_present) : nullptr;
        MenuPopup* popups = MenuPopup::Instance();
        // The notice appears from ten below the limit: with a maximum of 100 it shows at 90 and
        // above.
        if (present && game._userData && present->dispCnt >= game._userData->maxPresentBoxCnt - 10 && popups)
            popups->AddChild<AbstractPopup>(presentBoxAlert, false);
    }
    SetPageData();
}

// The order matters. SetWeeklyPage sets pageType in either case, SetRegularPage may then override
// it, and only if neither page has a finished row does the regular page become the default.
// receivedPageType is cleared last because SetRegularPage still reads it.
void Mission::SetPageData() {
    listening_ = false;
    SetWeeklyPage();
    SetRegularPage();
    if (pageType == page_none) pageType = page_regular;
    // SetIsOn calls back into OnChangePage; with listening_ false that does nothing, so no button
    // sound plays and the list is not filled twice. ShowPageType is therefore called by hand
    // below.
    if (toggles[pageType]) toggles[pageType]->SetIsOn(true);
    listening_ = true;
    ShowPageType();
    receivedPageType = page_none;
}

void Mission::SetWeeklyPage() {
    const auto& info = GameData::Instance()._userInfo;
    MissionPage& page = missionPages[page_weekly];
    page.missionDatas = Rows(info ? info->userMissionWeeklyList : nullptr, [](const userMissionWeekly& m) {
        MissionData row;
        row.missionSeq = m.missionSeq;
        return row;
    });
    const bool finished = AnyFinished(page.missionDatas);
    // A provisional choice. After a weekly receive that leaves no finished weekly row this is
    // page_none, and SetPageData goes on to the regular page.
    pageType = finished ? page_weekly : page_none;
    if (goExclamations[page_weekly]) goExclamations[page_weekly]->SetActive(finished);
    Paginate(page);
}

void Mission::SetRegularPage() {
    const auto& info = GameData::Instance()._userInfo;
    MissionPage& page = missionPages[page_regular];
    page.missionDatas = Rows(info ? info->userMissionNormalList : nullptr,
                             [](const userMissionNorma&) { return MissionData{}; });
    const bool finished = AnyFinished(page.missionDatas);
    if (goExclamations[page_regular]) goExclamations[page_regular]->SetActive(finished);
    // The weekly page stays when the player has just received there.
    if (finished && receivedPageType != page_weekly) pageType = page_regular;
    Paginate(page);
}

// Null while no page kind is chosen; page_none is -1 and must not reach the array as an index.
Mission::MissionPage* Mission::Shown() {
    return pageType == page_weekly || pageType == page_regular ? &missionPages[pageType] : nullptr;
}

void Mission::ShowPageType() {
    for (int kind = 0; kind < page_max; ++kind) {
        if (missionPages[kind].scroll) missionPages[kind].scroll->SetActive(kind == pageType);
    }
    UpdateList();
}

// The pointers lead into missionDatas and hold only until the next reply replaces that vector, so
// callers use them at once. With 41 rows, page 3 runs from index 40 to min(60, 41) and yields one
// row.
std::vector<const Mission::MissionData*> Mission::PageRows() {
    std::vector<const MissionData*> rows;
    const MissionPage* page = Shown();
    if (!page || page->page < 1) return rows;
    const int end = std::min(page->page * kRowsPerPage, page->count);
    for (int i = (page->page - 1) * kRowsPerPage; i < end; ++i) rows.push_back(&page->missionDatas[i]);
    return rows;
}

void Mission::UpdateList() {
    MissionPage* page = Shown();
    if (!page) return;
    if (goNothing) goNothing->SetActive(page->count <= 0);
    // An empty page holds 0 for both numbers but is shown as 1 / 1.
    if (txtPageNow) txtPageNow->SetText(std::to_string(std::max(page->page, 1)));
    if (txtPageMax) txtPageMax->SetText(std::to_string(std::max(page->maxPage, 1)));
    const std::vector<const MissionData*> rows = PageRows();
    platform::SceneObject* content = page->scroll ? page->scroll->content.Get() : nullptr;
    if (content) {
        // Rows already there are filled again in order; missing ones are made, surplus ones go.
        std::vector<MissionItem*> items;
        // The existing rows are gathered before new ones are instantiated, so the index in items
        // matches the index in rows.
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            auto* item = dynamic_cast<MissionItem*>(content->Child(i));
            // A row going at the end of this frame is not one to fill again.
            if (item && !item->IsDestroying()) items.push_back(item);
        }
        const platform::Ref<Mission> self = RefAs<Mission>();
        auto onReceive = [self](const MissionData& data) {
            if (Mission* mission = self.Get()) mission->OnReceive(data);
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            MissionItem* item =
                i < items.size() ? items[i] : platform::Instantiate<MissionItem>(itemTemplate, content);
            if (item) item->SetData(*rows[i], onReceive);
        }
        for (size_t i = rows.size(); i < items.size(); ++i) platform::Destroy(items[i]);
        // The scroll area is reused, so without this a page turn would keep the offset of the page
        // before.
        page->scroll->SetNormalizedPosition({0, 1});
    }
    // On an empty page both tests compare 0 with a limit, and both buttons are off.
    if (btnForward) btnForward->SetInteractable(page->page > 1);
    if (btnNext) btnNext->SetInteractable(page->page < page->maxPage);
    if (btnReceive) {
        btnReceive->SetInteractable(
            std::any_of(rows.begin(), rows.end(), [](const MissionData* r) { return r->status == 1; }));
    }
}

// Reads the kind from the toggle's name, so the regular tab's name must contain "regular"; any
// other name counts as weekly. Each kind keeps its own page number across a tab change until the
// next reply.
void Mission::OnChangePage(bool isOn) {
    if (!isOn || !listening_ || !group) return;
    const platform::Toggle* on = group->FirstActiveToggle();
    if (!on) return;
    const int kind = on->Name().find("regular") != std::string::npos ? page_regular : page_weekly;
    if (kind == pageType) return;
    AudioManager::PlayButtonSE();
    pageType = kind;
    ShowPageType();
}

// Goes to the lower page number, despite the name; OnNext goes to the higher one.
void Mission::OnForward() {
    AudioManager::PlayButtonSE();
    MissionPage* page = Shown();
    if (!page || page->page <= 1) return;
    --page->page;
    UpdateList();
}

void Mission::OnNext() {
    AudioManager::PlayButtonSE();
    MissionPage* page = Shown();
    if (!page || page->page >= page->maxPage) return;
    ++page->page;
    UpdateList();
}

// A regular mission is named by its missionId, a weekly one by its missionSeq; the unused keys are
// sent empty.
void Mission::OnReceive(const MissionData& data) {
    if (pageType == page_regular) {
        ReceiveMissionReward("", std::to_string(data.missionId), "");
    } else if (pageType == page_weekly) {
        ReceiveMissionReward(std::to_string(data.missionSeq), "", "");
    }
}

void Mission::OnAllReceive() {
    AudioManager::PlayButtonSE();
    std::vector<std::string> seqs, ids;
    for (const MissionData* row : PageRows()) {
        if (row->status != 1) continue;
        seqs.push_back(std::to_string(row->missionSeq));
        ids.push_back(std::to_string(row->missionId));
    }
    // Only the page's own key is sent; the event-mission key stays empty.
    if (pageType == page_regular && !ids.empty()) {
        ReceiveMissionReward("", Joined(ids), "");
    } else if (pageType == page_weekly && !seqs.empty()) {
        ReceiveMissionReward(Joined(seqs), "", "");
    }
}

void Mission::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

// Called for new rows and for rows filled before, so each part is set or hidden every time and
// nothing of the previous mission remains. The mission is copied because the popup's vector is
// replaced with every reply.
void MissionItem::SetData(const Mission::MissionData& mission,
                          std::function<void(const Mission::MissionData&)> onReceive) {
    data = mission;
    onReceiveItem = std::move(onReceive);
    const MstMission& mst = data.mst;
    if (cardNode) {
        // Clears the card of the previous mission before SetReward is given the node. Destroyed
        // objects stay children until the frame ends, so the index stays right while looping.
        for (size_t i = 0; i < cardNode->ChildCount(); ++i) platform::Destroy(cardNode->Child(i));
    }
    if (imgReward) imgReward->SetActive(mst.rewardType != RewardManager::reward_card);
    RewardManager::SetReward(mst.rewardType, mst.rewardCnt, mst.rewardId, imgReward, &cardTemplate, cardNode);
    if (txtTitle) txtTitle->SetText(mst.missionName);
    if (txtCount) txtCount->SetText("x" + std::to_string(mst.rewardCnt));
    if (txtBody) txtBody->SetText(mst.description);
    if (txtReceiveLimitMsg) {
        txtReceiveLimitMsg->SetActive(!data.receiveLimitMsg.empty());
        txtReceiveLimitMsg->SetText(data.receiveLimitMsg);
    }
    if (imgExp) imgExp->SetFillAmount(Ratio(data.progressValue, data.targetValue));
    if (txtExp) txtExp->SetText(platform::Format(expFormat, data.progressValue, data.targetValue));
    // Status 0 shows the bar, 1 the achieved mark with the receive button, 2 the achieved mark
    // with the received mark.
    if (goAchievement) goAchievement->SetActive(data.status != 0);
    if (goExp) goExp->SetActive(data.status == 0);
    if (btnReceive) btnReceive->ButtonActive(data.status == 1);
    if (btnReceived) btnReceived->SetActive(data.status == 2);
}

// The status is checked here as well, so a call that does not come through the visible button
// sends nothing either.
void MissionItem::OnReceive() {
    if (data.status != 1) return;
    AudioManager::PlayButtonSE();
    if (onReceiveItem) onReceiveItem(data);
}

}  // namespace morvane
