/*
 * Fills and shows a player ranking with two scroll pages. Show has AddRows create one RankingItem
 * per entry for each list that is present and picks the page to open; UpdatePage then reveals that
 * page and scrolls page 1 to the player's own row by way of myNo. Taps on the tabs wired in
 * OnCreate arrive at OnToggle. Show adds rows without removing older ones, so Hide has to run
 * between two calls.
 */
#include "outgame/social/RankingList.h"

#include "data/containsOwnList.h"
#include "data/top100List.h"
#include "outgame/social/ListRows.h"
#include "outgame/social/PageTabs.h"
#include "outgame/social/RankingRows.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {

void RankingItem::SetData(const RankingPlayerEntry& entry, int pointType,
                          const std::vector<std::shared_ptr<platform::Sprite>>& rankPictures,
                          const std::shared_ptr<platform::Sprite>& pointIcon) {
    RankingRows::SetRank(imgRank, txtRank, rankPictures, entry.ranking);
    if (txtPt) txtPt->SetText(std::to_string(entry.point));
    if (imgPt) {
        // Point types 1 and 5 show an icon, provided one was assigned. For type 2 AddRows passes
        // null, so the image is hidden and the caption below appears instead.
        const bool shown = (pointType == 1 || pointType == 5) && pointIcon;
        imgPt->SetSprite(pointIcon);
        imgPt->SetActive(shown);
    }
    if (txtPtTitle) {
        txtPtTitle->SetText("累計1位回数：");
        txtPtTitle->SetActive(pointType == 2);
    }
    RankingRows::SetFace(imgFace, entry.iconId);
    if (goSyougou) {
        // Hidden first, so a row without a title, or whose badge could not be created, shows no
        // empty holder.
        goSyougou->SetActive(false);
        if (entry.syogoId > 0) {
            if (auto* badge = platform::Instantiate<SyougouUI>(syougouTemplate, goSyougou)) {
                badge->SetData(entry.syogoId, entry.syogoCnt);
                goSyougou->SetActive(true);
            }
        }
    }
    if (txtUserName) {
        txtUserName->richText = false;
        txtUserName->SetText(entry.playerName);
        txtUserName->SetColor(nameColors.Of(entry.userType));
    }
    if (txtMemberName) txtMemberName->SetText(RankingRows::MemberName(entry.memberId));
    if (goOwn) goOwn->SetActive(entry.isSelf);
}

void RankingList::OnCreate() {
    PageTabs::Wire({toggles[0], toggles[1]},
                   platform::Guard(RefAs<RankingList>(), [](RankingList& self, int p) { self.OnToggle(p); }));
}

size_t RankingList::RowCount(int p) const {
    const platform::SceneObject* content = scroll[p] ? scroll[p]->content.Get() : nullptr;
    size_t rows = 0;
    // Children that are being destroyed can still hang under the content, so they are not counted;
    // otherwise rows already cleared would distort the scroll position.
    for (size_t i = 0; content && i < content->ChildCount(); ++i) rows += !content->Child(i)->IsDestroying();
    return rows;
}

void RankingList::Hide() {
    for (platform::ScrollRect* list : scroll) ListRows::Clear(list ? list->content.Get() : nullptr);
    SetActive(false);
}

template <class List>
void RankingList::AddRows(int p, const List& list, int pointType) {
    platform::SceneObject* content = scroll[p] ? scroll[p]->content.Get() : nullptr;
    if (!content) return;
    // The point icon of the ranking's point type.
    const std::shared_ptr<platform::Sprite> pointIcon = pointType == 1   ? spPts[0]
                                                        : pointType == 5 ? spPts[1]
                                                                         : nullptr;
    int index = 0;
    for (const auto& entry : list) {
        auto* row = platform::Instantiate<RankingItem>(itemTemplate, content);
        if (!row) continue;
        ListRows::Place(*row, *content, index, kRowHeight, Theme::kGap / 2);
        // A row that could not be created takes no index, so myNo matches the place on screen: an
        // own entry in eleventh place gives 10.
        if (p == 1 && entry.isSelf) myNo = index;
        ++index;
        row->SetData(entry, pointType, spr_rank_icon, pointIcon);
    }
}

void RankingList::Show(const protocol::getGameRanking::gameRanking* ranking, const std::string& eventName,
                       int /*memberId*/, OnReturnDelegate back) {
    onReturn = std::move(back);
    myNo = 0;
    // back has been moved from by now, so the check reads onReturn.
    if (btnReturn) btnReturn->SetActive(static_cast<bool>(onReturn));
    if (txtEventName) {
        txtEventName->richText = false;
        txtEventName->SetText(eventName);
    }
    for (platform::Toggle* toggle : toggles) {
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    }
    // -1 means no page: with neither list present, both pages stay hidden. A list that is present
    // but empty still opens its page.
    page = -1;
    if (ranking && ranking->top100List) {
        AddRows(0, *ranking->top100List, ranking->pointType);
        page = 0;
    }
    if (ranking && ranking->containsOwnList) {
        AddRows(1, *ranking->containsOwnList, ranking->pointType);
        if (page == -1) page = 1;
    }
    if (page >= 0 && toggles[page]) toggles[page]->SetIsOnWithoutNotify(true);
    UpdatePage();
    SetActive(true);
}

void RankingList::UpdatePage() {
    for (int p = 0; p < 2; ++p) {
        if (pageNode[p]) pageNode[p]->SetActive(p == page);
    }
    const size_t rows = page == 1 ? RowCount(1) : 0;
    // For myNo 10 of 21 rows this gives 1 - 10/21, about 0.52. The check on rows avoids a division
    // by zero.
    if (rows > 0 && scroll[1])
        scroll[1]->SetVerticalNormalizedPosition(1.0f - static_cast<float>(myNo) / static_cast<float>(rows));
}

void RankingList::OnToggle(int newPage) {
    if (newPage == page) return;
    page = newPage;
    AudioManager::PlayButtonSE();
    UpdatePage();
}

void RankingList::OnClickReturn() {
    AudioManager::PlayButtonSE();
    if (onReturn) onReturn();
}

}  // namespace morvane
