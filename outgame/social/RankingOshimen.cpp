/*
 * Builds the member ranking whose rows can be tapped. Show stores both callbacks, creates a
 * RankingOshimenItem for each known member and gives it the select callback; OnSelect later passes
 * the row's memberId to it, and the owner decides what opens. Hide drops rows and Refs, and is
 * needed between two Shows because Show does not clear.
 */
#include "outgame/social/RankingOshimen.h"

#include "outgame/social/ListRows.h"
#include "outgame/social/RankingRows.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Theme.h"

namespace morvane {
namespace {

constexpr float kRowHeight = 180;
const IdolRnkingList kNone;

}  // namespace

int RankingOshimenItem::PanelOf(const IdolRnking& entry) {
    // A selection of 2 gives panel 2 on either path, but a selection of 4 gives panel 2 for a
    // social network member and panel 4 for others.
    if (entry.isSnsMember) return entry.senbatsuType <= 0 ? 3 : 2;
    return entry.senbatsuType >= 1 ? entry.senbatsuType : 0;
}

void RankingOshimenItem::SetData(const IdolRnking& entry,
                                 const std::vector<std::shared_ptr<platform::Sprite>>& rankPictures,
                                 OnSelectMember select) {
    memberId = entry.memberId;
    onSelectMember = std::move(select);
    RankingRows::SetRank(imgRank, txtRank, rankPictures, entry.ranking);
    if (imgQualify) imgQualify->SetActive(entry.isPreSenbatsuMember);
    RankingRows::SetPanel(imgEvent, PanelOf(entry));
    if (txtMemberName) txtMemberName->SetText(RankingRows::MemberName(entry.memberId));
    RankingRows::SetFace(imgFace, entry.memberId + RankingRows::iconIdBase);
    if (txtPt) txtPt->SetText(std::to_string(entry.point));
}

void RankingOshimenItem::OnSelect() {
    // A row that was never filled has no callback, and calling an empty std::function would throw.
    if (onSelectMember) onSelectMember(memberId);
}

void RankingOshimen::Hide() {
    ListRows::Clear(goParent);
    items.clear();
    SetActive(false);
}

void RankingOshimen::Show(const IdolRnkingList* list, const std::string& eventName,
                          RankingOshimenItem::OnSelectMember select, OnReturnDelegate back) {
    onSelectMember = std::move(select);
    onReturn = std::move(back);
    if (txtEventName) {
        txtEventName->richText = false;
        txtEventName->SetText(eventName);
    }
    int index = 0;
    if (!list) list = &kNone;
    for (const IdolRnking& entry : *list) {
        // A member the master data does not know is left out.
        if (!RankingRows::KnownMember(entry.memberId) || !goParent) continue;
        auto* row = platform::Instantiate<RankingOshimenItem>(itemTemplate, goParent);
        if (!row) continue;
        ListRows::Place(*row, *goParent, index++, kRowHeight, Theme::kGap / 2);
        // onSelectMember is passed as a copy; moving it would leave the rows after the first
        // without a callback.
        row->SetData(entry, spr_rank_icon, onSelectMember);
        items.push_back(row->RefAs<RankingOshimenItem>());
    }
    SetActive(true);
}

void RankingOshimen::OnClickReturn() {
    AudioManager::PlayButtonSE();
    if (onReturn) onReturn();
}

}  // namespace morvane
