/*
 * Shows one gacha line and passes its presses on. SetData keeps the summary and the draw callback,
 * resets the parts and then shows the ones the summary allows. OnGcha and OnOpenWeb work from that
 * kept summary, so they draw or open nothing until SetData has been given one.
 */
#include "outgame/events/GachaItem.h"

#include "data/MasterData.h"
#include "outgame/events/GachaInformation.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
void GachaItem::SetData(std::optional<GachaSelect::GachaSummary> summary, OnGachaDelegate onGachaDelegate) {
    ShowNode(imgBanner, false);
    gachaSummary = std::move(summary);
    onGacha = std::move(onGachaDelegate);
    if (!gachaSummary) return;
    const GachaSelect::GachaSummary& s = *gachaSummary;
    // Both single forms start hidden and at most one is shown again below, so nothing of an
    // earlier summary remains when the item is filled anew.
    for (SinglePart* part : {&Single_Coin, &Single_Ticket}) {
        ShowNode(part->btn, false);
        ShowNode(part->parent, false);
        SetLabel(part->txtCost, kNoCost);
    }
    ShowNode(Ichioshi.parent, false);
    SetLabel(Multi.txtCost, kNoCost);
    if (Multi.btn) Multi.btn->SetInteractable(false);
    ShowNode(Multi.sec, false);
    SetLabel(txtDistDt, s.dispDt);
    SetLabel(txtTitle, s.gachaDetail.gachaTitle);
    // The ten-draw button was disabled above and is enabled only when the line has such an option.
    if (s.multi) {
        if (Multi.btn) Multi.btn->SetInteractable(true);
        SetLabel(Multi.txtCost, std::to_string(s.multi->cost));
        ShowNode(Multi.sec, s.isSec);
    }
    if (s.type == GachaSelect::kIchioshiType) {
        const auto& members = MasterData::Instance().mstIdolMemberList;
        const MstIdolMember* member = members ? members->FindById(s.memberId) : nullptr;
        if (member) {
            SetLabel(Ichioshi.name, member->memberName);
            SetLabel(Ichioshi.count, std::to_string(s.remainCnt));
            ShowNode(Ichioshi.parent, true);
            // This line also needs draws left: with remainCnt 0 the button enabled above is
            // disabled again and the SEC mark is hidden.
            const bool open = s.remainCnt > 0 && s.multi;
            if (Multi.btn) Multi.btn->SetInteractable(open);
            if (!open) ShowNode(Multi.sec, false);
        }
        // Returning here keeps the single draw hidden for this type, even if the summary has one.
        return;
    }
    if (!s.single) return;
    // A ticket takes the place of coins: with 3 tickets the ticket form shows cost 1 and stock 3,
    // and with none the coin form appears.
    if (s.isTicket && s.ticket > 0) {
        ShowNode(Single_Ticket.btn, true);
        ShowNode(Single_Ticket.parent, true);
        SetLabel(Single_Ticket.txtCost, "1");
        SetLabel(Single_Ticket.txtStock, std::to_string(s.ticket));
    } else {
        ShowNode(Single_Coin.btn, true);
        ShowNode(Single_Coin.parent, true);
        SetLabel(Single_Coin.txtCost, std::to_string(s.single->cost));
    }
}

void GachaItem::OnGcha(int type) {
    if (!gachaSummary || !onGacha) return;
    const auto& option = type == 0 ? gachaSummary->single : gachaSummary->multi;
    // A line may lack either option; such a press is dropped.
    if (!option) return;
    onGacha(gachaSummary->groupId, option->id, gachaSummary->memberId);
}

void GachaItem::OnOpenWeb() {
    AudioManager::PlayButtonSE();
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup || !gachaSummary) return;
    if (auto* info = popup->AddChild<GachaInformation>(gachaInformation, false))
        info->Show(gachaSummary->gachaDetail, gachaSummary->type);
}

}  // namespace morvane
