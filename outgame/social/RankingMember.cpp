/*
 * Builds the member-only ranking. Show turns each entry with a known member into a
 * RankingMemberItem under goParent, which fills itself through the helpers in RankingRows, and
 * keeps a Ref to it in items; Hide removes rows and Refs together. Show appends to whatever is
 * there, so Hide has to run before the next Show.
 */
#include "outgame/social/RankingMember.h"

#include "outgame/social/ListRows.h"
#include "outgame/social/RankingRows.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

constexpr float kRowHeight = 180;
const OnlyIdolRankingList kNone;

}  // namespace

int RankingMemberItem::PanelOf(int withinType) {
    if (withinType == 0 || withinType == 1) return 3;
    return withinType == 2 ? 1 : 0;
}

void RankingMemberItem::SetData(const OnlyIdolRanking& entry,
                                const std::vector<std::shared_ptr<platform::Sprite>>& rankPictures,
                                const std::shared_ptr<platform::Sprite>& pointTitle, int withinType) {
    if (txtMemberName) txtMemberName->SetText(RankingRows::MemberName(entry.memberId));
    RankingRows::SetFace(imgFace, entry.memberId + RankingRows::iconIdBase);
    RankingRows::SetRank(imgRank, txtRank, rankPictures, entry.ranking);
    if (imgPtTitle) {
        imgPtTitle->SetSprite(pointTitle);
        imgPtTitle->SetActive(pointTitle != nullptr);
    }
    // The panel needs both conditions: an entry outside the selection gets 0, which SetPanel
    // hides, whatever withinType says. Inside it, withinType 2 gives panel 1.
    RankingRows::SetPanel(imgEvent, entry.isWithin ? PanelOf(withinType) : 0);
    if (txtPt) txtPt->SetText(std::to_string(entry.point));
}

void RankingMemberDetails::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

void RankingMember::Hide() {
    ListRows::Clear(goParent);
    items.clear();
    SetActive(false);
}

void RankingMember::Show(const OnlyIdolRankingList* list, const std::string& eventName, bool btnEnable,
                         int withinType, OnReturnDelegate back) {
    onReturn = std::move(back);
    if (btnMemberDetails) btnMemberDetails->SetActive(btnEnable);
    if (txtEventName) {
        txtEventName->richText = false;
        txtEventName->SetText(eventName);
    }
    const std::shared_ptr<platform::Sprite> pointTitle = spPtTitle[btnEnable ? 0 : 1];
    int index = 0;
    // A null list is read as an empty one, so the view still opens with its title and no rows.
    if (!list) list = &kNone;
    for (const OnlyIdolRanking& entry : *list) {
        if (!RankingRows::KnownMember(entry.memberId) || !goParent) continue;
        auto* row = platform::Instantiate<RankingMemberItem>(itemTemplate, goParent);
        if (!row) continue;
        // index counts placed rows, so a skipped member leaves no gap on screen, while the printed
        // rank still comes from the entry: ranks 1 and 3 may sit next to each other.
        ListRows::Place(*row, *goParent, index++, kRowHeight, Theme::kGap / 2);
        row->SetData(entry, spr_rank_icon, pointTitle, withinType);
        items.push_back(row->RefAs<RankingMemberItem>());
    }
    SetActive(true);
}

void RankingMember::OnClickReturn() {
    AudioManager::PlayButtonSE();
    if (onReturn) onReturn();
}

void RankingMember::OnRankingMemberDetails() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance())
        popups->AddChild<RankingMemberDetails>(detailsTemplate, false);
}

}  // namespace morvane
