/*
 * Runs the grand prix popup from one gpInfo record: ShowGrandPrix stores it, Initialize notes the
 * deck in use and prepares the deck panels, and SetGrandPrixInfo writes the texts, class and
 * gauge. From then on OnFrame counts down the charm and the event against the clock and switches
 * the buttons to match. Using a charm brings a new record, which passes through SetGrandPrixInfo
 * again. The deck tabs change gpCardDeckId in the shared user data at once, while the request to
 * the server waits for Close.
 */
#include "outgame/events/GrandPrix.h"

#include <algorithm>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/protocol/useGpItem.h"
#include "outgame/cards/CardDeckGP.h"
#include "outgame/events/EventInformation.h"
#include "platform/text/Format.h"
#include "platform/ui/RichText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/OutgameScreens.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
// The classes from which the charm can no longer be used.
constexpr int kLastCharmClass = 5;
constexpr int kExchangeGrandPrix = 2;
constexpr const char* kCharmWarning =
    "イベントの終了まで60分を切っています。\n\n「難攻不落のお守り」を使用すると\nイベントの終了と同時に効果が"
    "切れますが\n"
    "よろしいですか？";
constexpr const char* kCharmAsk =
    "「難攻不落のお守り」を使用すると\n60分間グランプリPtが減りません。\n\n「難攻不落のお守り」を使用しますか"
    "？";

// Null while GameData holds no user data, so callers test it first. GameData keeps the ownership.
userData* Data() {
    return GameData::Instance()._userData.get();
}

const userIdolCardDeck* FindDeck(int cardDeckId) {
    const auto& info = GameData::Instance()._userInfo;
    const auto& decks = info ? info->userIdolCardDeckList : nullptr;
    return decks ? decks->FindById(cardDeckId) : nullptr;
}

}  // namespace

// A missing user record or deck list also counts as normal, because FindDeck then gives null.
bool GrandPrix::IsNormal(int cardDeckId) {
    const userIdolCardDeck* deck = FindDeck(cardDeckId);
    return !deck || deck->deckType == 1;
}

// Minutes round down: 59 gives "残り 59秒", while 60 and 119 both give "残り 1分".
std::string GrandPrix::RemainText(int seconds) {
    return seconds < 60 ? platform::Format("残り {0}秒", seconds)
                        : platform::Format("残り {0}分", seconds / 60);
}

double GrandPrix::Now() const {
    return GetRuntime()->GetClock().RealTime();
}

void GrandPrix::ShowGrandPrix(std::shared_ptr<gpInfo> record) {
    info = std::move(record);
    // Initialize and SetGrandPrixInfo read info without a test, so a null record is replaced by a
    // default one.
    if (!info) info = std::make_shared<gpInfo>();
    Initialize();
    SetGrandPrixInfo();
}

void GrandPrix::Initialize() {
    const userData* data = Data();
    // Close hands this id to the panel's IsChanged to learn whether the choice differs from the
    // one at opening.
    backUpDeckId = data ? data->gpCardDeckId : 0;
    for (CardDeckGP* panel : {deckNormal, deckSec}) {
        if (panel) panel->Initialize(info->gpTokkoCardName);
    }
    ShowDeck();
    Inited = true;
    disableForced = info->endGpEventRemainSec <= 0;
}

void GrandPrix::SetGrandPrixInfo() {
    // The remaining seconds are counted from these readings, so each record shown restarts both
    // countdowns.
    lastDate = endDate = Now();
    if (txtTitle) txtTitle->SetText(info->cheeringMsg);
    if (txtDetails) {
        const std::string ranking = info->ownRanking > 0 ? std::to_string(info->ownRanking) : "ー";
        // The period is the server's text: shown as written inside the markup.
        txtDetails->SetText(
            "イベント期間：<color=#FF3683>" + platform::EscapeMarkup(info->openDt) + "</color>\n" +
            platform::Format("現在のランキング：<color=#FF3683>{0}位</color>　累計グランプリPt："
                             "<color=#FF3683>{1}</color>",
                             ranking, info->totalGpPoint));
    }
    if (btnUseItem) {
        btnUseItem->SetActive(info->canUseGpDecItem);
        btnUseItem->SetInteractable(info->classType < kLastCharmClass && !disableForced);
    }
    if (btnExchange) {
        btnExchange->SetActive(info->canUseGpDecItem && info->gpDecItemCnt <= 0);
        btnExchange->SetInteractable(!disableForced);
    }
    if (txtItemCnt) txtItemCnt->SetText(std::to_string(info->gpDecItemCnt));
    // Keeps the index inside spClasses whatever the record says: class 0 uses entry 0, class 7
    // uses entry 4.
    const int classIndex = std::clamp(info->classType, 1, kClassCount) - 1;
    if (gpClass.imgIcon) gpClass.imgIcon->SetColor(spClasses[classIndex].iconClass);
    if (gpClass.imgTxt && spClasses[classIndex].txtClass)
        gpClass.imgTxt->SetText(spClasses[classIndex].txtClass);
    const bool gauge = info->classType != 1;
    if (goExp) goExp->SetActive(gauge);
    if (gauge) {
        // 30 of 120 points fills 0.25 of the gauge. A next-class value of zero leaves it empty
        // instead of dividing by zero.
        const float fill = info->nextClassPt > 0
                               ? static_cast<float>(info->classPt) / static_cast<float>(info->nextClassPt)
                               : 0.0f;
        if (imgExpGauge) imgExpGauge->SetFillAmount(fill);
        if (txtExp) txtExp->SetText(platform::Format("{0} / {1}", info->classPt, info->nextClassPt));
    }
}

void GrandPrix::OnFrame() {
    userData* data = Data();
    if (!Inited || !info || !data) return;
    const double now = Now();
    // The flag marks a new charm time in the user data. It is cleared here so that the count
    // restarts once, not on every frame.
    if (data->updateGP) {
        data->updateGP = false;
        lastDate = now;
    }
    // Elapsed time is cut to whole seconds: with 125 s left at the last reading, 5.9 s later
    // remain is 120 and the text says 2 minutes.
    const int remain = data->remainSecGpItem - static_cast<int>(now - lastDate);
    if (remain <= 0) {
        data->remainSecGpItem = 0;
    } else if (txtImteUseTime) {
        txtImteUseTime->SetText(RemainText(remain));
    }
    if (txtImteUseTime) txtImteUseTime->SetActive(remain > 0);
    // With 90 s left at the reading, 30.7 s later endTime is 60. Once it reaches 0 the record's
    // own value is zeroed too, which turns disableForced on and locks the charm and exchange
    // buttons.
    endTime = std::max(0, info->endGpEventRemainSec - static_cast<int>(now - endDate));
    if (endTime == 0) info->endGpEventRemainSec = 0;
    disableForced = info->endGpEventRemainSec <= 0;
    ShowButtons(remain);
}

void GrandPrix::ShowButtons(int remain) {
    if (btnUseItem) {
        btnUseItem->SetActive(remain <= 0);
        btnUseItem->SetInteractable(info->classType < kLastCharmClass && !disableForced);
    }
    if (btnExchange) {
        btnExchange->SetActive(remain <= 0 && info->gpDecItemCnt <= 0);
        btnExchange->SetInteractable(!disableForced);
    }
}

void GrandPrix::OnUseItem() {
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    const platform::Ref<GrandPrix> self = RefAs<GrandPrix>();
    // The charm lasts 60 minutes, so under 3600 s of event time the player is warned that part of
    // it would be lost. The answer may come after the popup is gone, hence the Ref instead of
    // this.
    popups->ShowDialogOKCancel(
        "", endTime < 3600 ? kCharmWarning : kCharmAsk,
        [self](bool ok) {
            if (GrandPrix* popup = self.Get(); popup && ok) popup->UseGpItem();
        },
        false);
}

void GrandPrix::UseGpItem() {
    Client* client = Client::Instance();
    const platform::Ref<GrandPrix> self = RefAs<GrandPrix>();
    auto done = [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        // Hidden before any early return, so the indicator goes away even if the popup was closed
        // or the request failed.
        if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
        GrandPrix* popup = self.Get();
        if (!popup || !protocol) return;
        if (result != ClientBase::SUCCESS) {
            if (MenuPopup* popups = MenuPopup::Instance())
                popups->ShowAPIErrorDialog(result, *protocol, nullptr);
            return;
        }
        // The cast relies on a successful reply to UseGpItem being a useGpItem. One without a
        // record leaves the popup as it was.
        const auto& reply = static_cast<const protocol::useGpItem&>(*protocol);
        if (!reply.gpInfo) return;
        popup->info = reply.gpInfo;
        popup->SetGrandPrixInfo();
    };
    // The indicator is shown only for a request that was accepted, as otherwise no callback would
    // hide it.
    if (!client || !client->UseGpItem(done)) return;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

void GrandPrix::OnChangeDeckType(bool isNormal) {
    AudioManager::PlayButtonSE();
    userData* data = Data();
    if (!data) return;
    // Each kind's last deck is remembered while the other is in use. From deck 3 the extra tab
    // stores 3 and picks 101 if no extra deck was used yet; going back stores 101 and restores 3.
    // A tap on the current kind changes no id.
    if (isNormal && data->gpCardDeckId > 100) {
        extraDeckId = data->gpCardDeckId;
        data->gpCardDeckId = normalDeckId > 0 ? normalDeckId : 1;
    } else if (!isNormal && data->gpCardDeckId < 100) {
        normalDeckId = data->gpCardDeckId;
        data->gpCardDeckId = extraDeckId > 100 ? extraDeckId : kFirstExtraDeckId;
    }
    ShowDeck();
}

void GrandPrix::ShowDeck() {
    const userData* data = Data();
    const bool isNormal = IsNormal(data ? data->gpCardDeckId : 0);
    for (int kind = 0; kind < 2; ++kind) {
        // For a normal deck, tab 0 gives true != true and is disabled, and tab 1 gives false !=
        // true and is enabled.
        if (btnDeckType[kind]) btnDeckType[kind]->SetInteractable((kind == normal) != isNormal);
    }
    CardDeckGP* shown = isNormal ? deckNormal : deckSec;
    CardDeckGP* hidden = isNormal ? deckSec : deckNormal;
    if (hidden) hidden->Hide();
    if (shown) shown->SetData(isNormal);
}

void GrandPrix::Close() {
    const userData* data = Data();
    // The panel asked is the one ShowDeck has on show for the current deck. Without a panel
    // nothing counts as changed.
    const CardDeckGP* panel = IsNormal(data ? data->gpCardDeckId : 0) ? deckNormal : deckSec;
    const auto [changed, chosen] = panel ? panel->IsChanged(backUpDeckId) : std::pair<bool, int>{false, 0};
    Client* client = Client::Instance();
    if (changed && client) {
        // Captures nothing of the popup, which closes below without waiting for the reply.
        auto done = [](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
            if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
            MenuPopup* popups = MenuPopup::Instance();
            if (result != ClientBase::SUCCESS && popups && protocol)
                popups->ShowAPIErrorDialog(result, *protocol, nullptr);
        };
        if (client->ChangeGpIdolCardDeckId(chosen, done)) {
            if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
        }
    }
    AbstractPopup::Close();
}

void GrandPrix::OnExchange() {
    AudioManager::PlayButtonSE();
    // Closing first sends a changed deck choice before the exchange screen opens.
    Close();
    if (OutgameScreens* screens = OutgameScreens::Current()) screens->ShowExchange(kExchangeGrandPrix);
}

void GrandPrix::OnRanking() {
    AudioManager::PlayButtonSE();
    Close();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowRanking();
}

void GrandPrix::OnGrandPrixInfo() {
    AudioManager::PlayButtonSE();
    if (info) EventInformation::Request(info->noticeId);
}

void GrandPrix::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
