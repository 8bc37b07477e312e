/*
 * Shows the rankings on offer as banner entries on two pages, current and past. Show rebuilds the
 * rows from the list it is given, picks the opening page and enables only the tabs that have
 * entries. A tap passes the entry's type to the callback given to Show. Banners that finish
 * downloading later come in through SetTexture, which finds their rows in eventItems by type.
 */
#include "outgame/social/RankingEvent.h"

#include "outgame/social/ListRows.h"
#include "outgame/social/PageTabs.h"
#include "outgame/social/RankingRows.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Theme.h"

namespace morvane {
namespace {

constexpr float kEntryHeight = 300;

}  // namespace

void RankingEventItem::SetData(const RequestRankingData& data, OnSelectEvent select) {
    rankingType = data.type;
    onSelectEvent = std::move(select);
    if (btnSelect) btnSelect->SetInteractable(!data.isTallying);
    if (goTallying) goTallying->SetActive(data.isTallying);
    if (txtOpenDt) {
        // Rich text is off for both labels, so markup characters in the server's text appear as
        // written.
        txtOpenDt->richText = false;
        txtOpenDt->SetText(data.openDt);
    }
    if (txtEventName) {
        txtEventName->richText = false;
        txtEventName->SetText(data.eventName);
    }
    SetTexture(data.texture);
}

// A null texture hides the banner, which is how an entry looks until its picture arrives.
void RankingEventItem::SetTexture(const std::shared_ptr<platform::Texture>& texture) {
    if (!imgBanner) return;
    imgBanner->SetTexture(texture);
    imgBanner->SetActive(texture != nullptr);
}

void RankingEventItem::OnSelect() {
    if (onSelectEvent) onSelectEvent(rankingType);
}

void RankingEvent::OnCreate() {
    PageTabs::Wire(
        {toggles[0], toggles[1]},
        platform::Guard(RefAs<RankingEvent>(), [](RankingEvent& self, int p) { self.OnToggle(p); }));
}

void RankingEvent::Hide() {
    for (platform::ScrollRect* list : scroll) ListRows::Clear(list ? list->content.Get() : nullptr);
    eventItems.clear();
    SetActive(false);
}

void RankingEvent::Show(const std::vector<RequestRankingData>& list,
                        RankingEventItem::OnSelectEvent onSelect) {
    Hide();
    for (platform::Toggle* toggle : toggles) {
        // Set without notifying, or the reset would reach OnToggle, which plays a sound and
        // changes the page.
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    }
    if (goComment) goComment->SetActive(true);
    page = -1;
    std::array<int, 2> counts{};
    for (const RequestRankingData& data : list) {
        // Even types are current and odd ones past: type 4 goes to page 0, type 5 to page 1.
        const int p = data.type % 2 == 0 ? 0 : 1;
        platform::SceneObject* content = scroll[p] ? scroll[p]->content.Get() : nullptr;
        auto* item = content ? platform::Instantiate<RankingEventItem>(itemTemplate, content) : nullptr;
        if (!item) continue;
        ListRows::Place(*item, *content, counts[p]++, kEntryHeight, Theme::kGap);
        item->SetData(data, onSelect);
        eventItems.push_back(item->RefAs<RankingEventItem>());
        // One current entry is enough to open on page 0, wherever it stands in the list. With
        // types 3, 5 and 2 the page is 0; with only 3 and 5 it stays -1 and becomes 1 below.
        if (p == 0) page = 0;
    }
    bool any = false;
    for (int p = 0; p < 2; ++p) {
        if (toggles[p]) toggles[p]->SetInteractable(counts[p] > 0);
        any = any || counts[p] > 0;
    }
    if (any) {
        if (goComment) goComment->SetActive(false);
        if (page == -1) page = 1;
        if (toggles[page]) toggles[page]->SetIsOnWithoutNotify(true);
    }
    // With an empty list the page is still -1, so both pages are hidden and only the comment is
    // left.
    ShowPage();
    SetActive(true);
}

void RankingEvent::ShowPage() {
    for (int p = 0; p < 2; ++p) {
        if (pageNode[p]) pageNode[p]->SetActive(p == page);
    }
}

void RankingEvent::OnToggle(int newPage) {
    // Stops a tap on the open tab from playing the sound again.
    if (newPage == page) return;
    AudioManager::PlayButtonSE();
    page = newPage;
    ShowPage();
}

void RankingEvent::SetTexture(int type, const std::shared_ptr<platform::Texture>& texture) {
    for (const auto& entry : eventItems) {
        // The entry is held by reference, so a row that no longer exists gives null and is passed
        // over.
        RankingEventItem* item = entry.Get();
        if (item && item->rankingType == type) item->SetTexture(texture);
    }
}

}  // namespace morvane
