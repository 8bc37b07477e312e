/*
 * Plays the second result screen as a chain of coroutines. Result2::Show builds the stages that
 * the result has data for, and Stages then awaits them one by one: the card experience with its
 * evolutions first, the event ranks last. A stage with nothing to play returns an invalid routine
 * and is passed over. Animations and popups report back through flags that the routines poll, so
 * each flag has to be reset before the work that sets it begins. The OK button stays hidden until
 * the chain has ended.
 */
#include "match/result/Result2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameData.h"
#include "match/result/CardDeckResultPanel.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/CardEvolution.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

constexpr int kExtraDeck = 2;

void SetShown(platform::SceneObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(platform::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void PlaySE(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(name);
}

void StopSE(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE(name);
}

}  // namespace

// --- Result2_CardDeck ---

void Result2_CardDeck::Init(const GameResultBase& result) {
    levelUpInfoList = result.cardLevelUpInfoList;
    // dispExpCard is multiplied step by step during Show, while baseExpPt keeps the starting value
    // for the detail popup.
    baseExpPt = dispExpCard = result.getCardExp;
    getExpCard = result.getTotalCardExp;
    bonusMulitipliler_Ticket = result.cardTicketFactor;
    bonusMulitipliler_Honnin = result.honninBonusFactor;
    bonusMulitipliler_BonusTime = result.timeBonusFactor;
    bonusMulitipliler_PlayerRank = result.playerRankBonusFactor;
    cardExpUpCampaignFactor = result.cardExpUpCampaignFactor;
    if (cardDeckResult) cardDeckResult->SetData(levelUpInfoList);
    for (platform::SceneObject* caption : Captions()) SetShown(caption, false);
    EnableDetailBtn(false);
    ShowNumber(dispExpCard);
    SetActive(true);
    isInited = true;
}

std::vector<platform::SceneObject*> Result2_CardDeck::Captions() const {
    return {tx_bonustime, tx_ikusei1, tx_ikusei2, tx_ikusei3, tx_honnin, tx_rankbonus, tx_campaign};
}

void Result2_CardDeck::ShowNumber(int value) {
    dispExpCard = value;
    SetText(number_get_pt, std::to_string(value));
}

void Result2_CardDeck::Caption(platform::SceneObject* caption) {
    PlaySE("SFX_17");
    SetShown(caption, true);
}

void Result2_CardDeck::EnableDetailBtn(bool b) {
    if (btn_detail) btn_detail->SetInteractable(b);
}

// Show is not a coroutine itself, so it can hand back an invalid routine. The inner lambda takes
// self as a parameter instead of capturing it: parameters are kept in the coroutine frame, whereas
// captures would die with the temporary lambda.
platform::Routine Result2_CardDeck::Show() {
    if (!isInited) return {};
    return [](Result2_CardDeck* self) -> platform::Routine {
        co_await platform::Wait(0.6f);
        // Each factor above 1 multiplies the number on display. With 100 points, time bonus 2,
        // ticket 3, member bonus 1 and rank bonus 1.5 it runs 100, 200, 600, 900, and the member
        // step is left out.
        if (self->bonusMulitipliler_BonusTime >= 2) {
            self->Caption(self->tx_bonustime);
            co_await platform::Wait(0.1f);
            self->ShowNumber(self->dispExpCard * self->bonusMulitipliler_BonusTime);
            co_await platform::Wait(0.4f);
            SetShown(self->tx_bonustime, false);
        }
        if (self->bonusMulitipliler_Ticket > 1) {
            PlaySE("SFX_17");
            // Only 2, 3 and 10 have a caption; another factor still plays the sound and multiplies
            // the number.
            SetShown(self->tx_ikusei1, self->bonusMulitipliler_Ticket == 2);
            SetShown(self->tx_ikusei2, self->bonusMulitipliler_Ticket == 3);
            SetShown(self->tx_ikusei3, self->bonusMulitipliler_Ticket == 10);
            co_await platform::Wait(0.1f);
            self->ShowNumber(self->dispExpCard * self->bonusMulitipliler_Ticket);
            co_await platform::Wait(0.4f);
            for (platform::SceneObject* caption : {self->tx_ikusei1, self->tx_ikusei2, self->tx_ikusei3})
                SetShown(caption, false);
        }
        if (self->bonusMulitipliler_Honnin > 1) {
            self->Caption(self->tx_honnin);
            co_await platform::Wait(0.1f);
            self->ShowNumber(self->dispExpCard * self->bonusMulitipliler_Honnin);
            co_await platform::Wait(0.4f);
            SetShown(self->tx_honnin, false);
        }
        if (self->bonusMulitipliler_PlayerRank > 1.0f) {
            self->Caption(self->tx_rankbonus);
            co_await platform::Wait(0.1f);
            // The cast drops the fraction: 101 points at 1.5 give 151.
            self->ShowNumber(
                static_cast<int>(self->bonusMulitipliler_PlayerRank * static_cast<float>(self->dispExpCard)));
            co_await platform::Wait(0.4f);
            SetShown(self->tx_rankbonus, false);
        }
        if (self->cardExpUpCampaignFactor > 1.0f) {
            self->Caption(self->tx_campaign);
            co_await platform::Wait(0.1f);
            // This step does not multiply; it goes straight to the server's total, which contains
            // the campaign.
            self->ShowNumber(self->getExpCard);
            co_await platform::Wait(0.4f);
            SetShown(self->tx_campaign, false);
        }
        // Whatever the products were, the server's total is the last word.
        self->ShowNumber(self->getExpCard);
        co_await platform::Wait(0.4f);
        PlaySE("SFX_27");
        // Set before ExpUp is called, so a panel that finishes at once is not overwritten. Without
        // a panel it is already true and the wait below ends immediately.
        self->expDone_ = self->cardDeckResult == nullptr;
        if (self->cardDeckResult) {
            platform::Ref<Result2_CardDeck> ref = self->RefAs<Result2_CardDeck>();
            self->cardDeckResult->ExpUp([ref] {
                if (Result2_CardDeck* me = ref.Get()) me->expDone_ = true;
            });
        }
        co_await platform::Until([self] { return self->expDone_; });
        StopSE("SFX_27");
        co_await platform::Wait(0.4f);
        // Evolutions play strictly one after another, in list order; entries without an evolved
        // card are skipped, which StartEvolution relies on.
        for (size_t i = 0; i < self->levelUpInfoList.size(); ++i) {
            if (!self->levelUpInfoList[i].evolveCardInfo) continue;
            co_await self->Evolve(i);
        }
    }(this);
}

// evolved_ is cleared before the presentation starts, because a hook may call its finish callback
// right away. When nothing could be started it is set by hand, or the wait would never end. The
// deck cell changes only after the presentation.
platform::Routine Result2_CardDeck::Evolve(size_t index) {
    const cardLevelUpInfo& info = levelUpInfoList[index];
    evolved_ = false;
    if (!StartEvolution(info)) evolved_ = true;
    co_await platform::Until([this] { return evolved_; });
    if (cardDeckResult) cardDeckResult->Evolution(levelUpInfoList[index]);
}

// Needs an entry whose evolveCardInfo is set, as it is dereferenced unchecked. An installed hook
// takes precedence over the popup, and both end in the same callback, which does nothing once this
// stage is gone.
bool Result2_CardDeck::StartEvolution(const cardLevelUpInfo& info) {
    const platform::Ref<Result2_CardDeck> self = RefAs<Result2_CardDeck>();
    auto done = [self] {
        if (Result2_CardDeck* me = self.Get()) me->evolved_ = true;
    };
    if (showCardEvolution) {
        showCardEvolution(info.cardId, info.evolveCardInfo->cardId, done);
        return true;
    }
    MenuPopup* popups = MenuPopup::Instance();
    auto* popup = popups ? platform::Instantiate<CardEvolution>(templateCardEvolution, popups) : nullptr;
    if (!popup) return false;
    const platform::Ref<CardEvolution> shown = popup->RefAs<CardEvolution>();
    popup->Show(info.cardId, info.evolveCardInfo->cardId, [shown, done] {
        platform::Destroy(shown.Get());
        done();
    });
    return true;
}

void Result2_CardDeck::OnDetail() {
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    if (auto* detail = popups->AddChild<Result2_PopupDetail>(templateResultDetail, true)) {
        // Passes the untouched base value and the factors, not the number on display, so the popup
        // lists how the total came about.
        detail->Show(baseExpPt, bonusMulitipliler_Ticket, bonusMulitipliler_Honnin,
                     bonusMulitipliler_BonusTime, bonusMulitipliler_PlayerRank, cardExpUpCampaignFactor);
    }
}

// --- Result2_Oshimen_mid ---

void Result2_Oshimen_mid::Init(const GameResultBase::OshimenEvent& event, int goldenTimeBonusFactor) {
    // An old rank of 0 counts as no earlier place: both ends become the new rank and no counting
    // takes place.
    rank_cur = static_cast<float>(event.oshimenBeforeRanking != 0 ? event.oshimenBeforeRanking
                                                                  : event.oshimenAfterRanking);
    rank_next = static_cast<float>(event.oshimenAfterRanking);
    SetText(text_event_title, event.oshimenEventName);
    SetText(text_getpt_value, std::to_string(event.oshimenGetEventPoint));
    SetText(text_totalpt_value, std::to_string(event.oshimenTotalEventPoint));
    UpdateRankText();
    // Negative when the place improved, since a smaller number is better: from 250 to 10 gives
    // -240, shown as 240.
    rankUp = static_cast<int>(rank_next - rank_cur);
    SetText(fx_rankup, std::to_string(std::abs(rankUp)));
    SetShown(RankUpMark(), false);
    // Factors 1 to 9 take the red badge and 10 upwards the gold one; at 0, or without the event's
    // icon flag, neither appears.
    const bool red = event.isDispGBTIcon && goldenTimeBonusFactor >= 1 && goldenTimeBonusFactor <= 9;
    const bool gold = event.isDispGBTIcon && goldenTimeBonusFactor > 9;
    SetShown(gbt_red, red);
    SetShown(gbt_gold, gold);
    SetText(gbt_red_num, std::to_string(goldenTimeBonusFactor));
    SetText(gbt_gold_num, std::to_string(goldenTimeBonusFactor));
    // The first icon stands for x2, so a boost of 4 lights index 2. A red or gold badge suppresses
    // them all.
    for (size_t i = 0; i < icon_bonus_heart.size(); ++i)
        SetShown(icon_bonus_heart[i], !red && !gold && event.heartBoostIcon == static_cast<int>(i) + 2);
    SetShown(icon_bonus_cyalume, event.cyalumeBonusIcon > 0);
    SetText(number_bonus_cyalume, std::to_string(event.cyalumeBonusIcon));
    isInited = true;
}

platform::SceneObject* Result2_Oshimen_mid::RankUpMark() const {
    // The number sits on its mark; the mark shows and hides with it.
    return fx_rankup && fx_rankup->Parent() != this ? fx_rankup->Parent() : fx_rankup;
}

// While counting, rank_cur may hold a fraction, which the cast cuts off for display.
void Result2_Oshimen_mid::UpdateRankText() {
    SetText(text_ranking_value, std::to_string(static_cast<int>(rank_cur)) + " 位");
}

void Result2_Oshimen_mid::Show() {
    if (!isInited) return;
    // Raised before the routine starts, so Result2_Oshimen never sees this event as finished
    // before it has begun. An event that was not filled returns above and stays idle.
    busy_ = true;
    SetActive(true);
    StartRoutine(Count());
}

platform::Routine Result2_Oshimen_mid::Count() {
    co_await platform::Wait(0.6f);
    if (rank_cur == rank_next) {
        busy_ = false;
        co_return;
    }
    PlaySE("SFX_27");
    // Spreads the distance over about 30 frames but moves at least one place per frame: 250 to 10
    // steps by -8 for 30 frames, while 12 to 10 would step by -0.07 and is raised to -1, taking
    // two.
    float step = (rank_next - rank_cur) / 30.0f;
    if (step > 0 && step < 1) step = 1;
    if (step < 0 && step > -1) step = -1;
    while (rank_cur != rank_next) {
        // Clamping to rank_next makes the last step land on it exactly; the loop's float
        // comparison depends on that to end.
        rank_cur = step > 0 ? std::min(rank_cur + step, rank_next) : std::max(rank_cur + step, rank_next);
        UpdateRankText();
        co_await platform::NextFrame();
    }
    StopSE("SFX_27");
    if (step < 0) {
        // A better place.
        PlaySE("SFX_18");
        SetShown(RankUpMark(), true);
        co_await platform::Wait(0.5f);
        co_await platform::Wait(0.5f);
    } else {
        co_await platform::Wait(0.5f);
    }
    busy_ = false;
}

// --- Result2_Oshimen ---

void Result2_Oshimen::Init(const GameResultBase& result) {
    SetActive(false);
    mid_index = 0;
    for (Result2_Oshimen_mid* mid : mid_list) mid->SetActive(false);
    for (const GameResultBase::OshimenEvent& event : result.oshimenEventList) {
        // Entries of type 0 take no slot, and events beyond the available slots are dropped.
        // mid_index ends as the number of filled slots.
        if (event.oshimenEventType == 0) continue;
        if (mid_index >= static_cast<int>(mid_list.size())) break;
        mid_list[static_cast<size_t>(mid_index++)]->Init(event, result.goldenTimeBonusFactor);
    }
    isInited = true;
}

platform::Routine Result2_Oshimen::Show() {
    if (!isInited || mid_index == 0) return {};
    SetActive(true);
    // Slots without an event ignore this call and remain hidden.
    for (Result2_Oshimen_mid* mid : mid_list) mid->Show();
    return [](Result2_Oshimen* self) -> platform::Routine {
        // The events are children of this element, so they live as long as the routine runs.
        for (size_t i = 0; i < self->mid_list.size(); ++i) {
            // All events count at the same time, so waiting for them in turn lasts only as long as
            // the slowest one.
            co_await platform::Until([self, i] { return !self->mid_list[i]->isBusy(); });
        }
    }(this);
}

// --- Result2_PopupDetail ---

std::string Result2_PopupDetail::Grouped(int value) {
    // Widened to 64 bits before negating, because the smallest int has no positive counterpart.
    // Commas go in from the right so that earlier positions stay valid: 1234567 becomes 1234,567
    // and then 1,234,567.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

// 1.5 goes from 1.500 to 1.5, and 10 from 10.000 to 10; stripping stops at the point, so the zeros
// of the whole part survive.
std::string Result2_PopupDetail::Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void Result2_PopupDetail::Show(int baseExpPt, int ticket, int honnin, int bonusTime, float playerRank,
                               float campaign) {
    auto row = [this](Row& r, bool applies, const std::string& value) {
        const platform::Color color = applies ? color_enable : color_disable;
        if (r.title) r.title->SetColor(color);
        if (r.value) {
            r.value->SetColor(color);
            r.value->SetText(value);
        }
    };
    row(kihon, true, Grouped(baseExpPt));
    // The threshold differs by row: a ticket or campaign factor of 1 is shown as not applied,
    // while the member, time and rank rows count as applied from anything above 0.
    row(ikusei_ticket, ticket > 1, ticket > 1 ? Grouped(ticket) + " 倍" : "- 倍");
    row(bonus_honnin, honnin > 0, honnin > 0 ? Grouped(honnin) + " 倍" : "-");
    row(bonus_time, bonusTime > 0, bonusTime > 0 ? Grouped(bonusTime) + " 倍" : "- 倍");
    row(bonus_rank, playerRank > 0.0f, playerRank > 0.0f ? Decimal(playerRank) + " 倍" : "- 倍");
    if (bonus_campaign.title && bonus_campaign.value)
        row(bonus_campaign, campaign > 1.0f, campaign > 1.0f ? Decimal(campaign) + " 倍" : "- 倍");
    SetActive(true);
}

void Result2_PopupDetail::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

// --- Result2 ---

void Result2::Show(std::shared_ptr<const GameResultBase> gameResult, OnFinish finish) {
    result = std::move(gameResult);
    onFinish = std::move(finish);
    finished = false;
    platform::SceneObject* content = scroll_view ? scroll_view->content.Get() : nullptr;
    if (!result || !content) {
        // Nothing to show it with: the screen ends at once.
        SetActive(false);
        // Set before the callback, so a later OnOK cannot report the end a second time.
        finished = true;
        if (onFinish) onFinish();
        return;
    }
    if (!result->cardLevelUpInfoList.empty()) {
        const GameData& data = GameData::Instance();
        const auto& decks = data._userInfo ? data._userInfo->userIdolCardDeckList : nullptr;
        // Any missing link, be it user info, user data or the deck itself, leaves deck null and
        // falls back to the standard template.
        const auto* deck = decks && data._userData ? decks->FindById(data._userData->cardDeckId) : nullptr;
        const bool extra = deck && deck->deckType == kExtraDeck;
        element1 = platform::Instantiate<Result2_CardDeck>(
            extra ? templateElement_CardDeckExtra : templateElement_CardDeck, content);
        if (element1) element1->Init(*result);
    }
    basic_resuls_list.clear();
    if (result->GrandPrixEvent() && btn_tx && sprite_btn_tx) btn_tx->SetSprite(sprite_btn_tx);
    if (!result->oshimenEventList.empty()) {
        element2_oshi = platform::Instantiate<Result2_Oshimen>(templateElement_Oshimen, content);
        if (element2_oshi) element2_oshi->Init(*result);
    }
    // Stays hidden until Stages shows it, which keeps the player from leaving while the stages are
    // playing.
    SetShown(btn_ok, false);
    SetActive(true);
    StartRoutine(Stages());
}

platform::Routine Result2::Stages() {
    forceLockScroll = true;
    if (element1) {
        // Validity is checked before awaiting, since a stage that was never filled returns an
        // empty routine.
        if (platform::Routine stage = element1->Show(); stage.Valid()) co_await stage;
    }
    for (Result2_Element* element : basic_resuls_list) {
        PlaySE("SFX_14");
        if (platform::Routine stage = element->Show(); stage.Valid()) co_await stage;
    }
    if (element2_oshi) {
        if (platform::Routine stage = element2_oshi->Show(); stage.Valid()) {
            // Here the sound waits for the validity check, so an event stage with no filled slot
            // stays silent.
            PlaySE("SFX_14");
            co_await stage;
        }
    }
    // The lock is released only after the last stage; from here the player can scroll, open the
    // details and confirm.
    forceLockScroll = false;
    if (element1) element1->EnableDetailBtn(true);
    SetShown(btn_ok, true);
}

void Result2::OnFrame() {
    if (!forceLockScroll || !scroll_view) return;
    const platform::Runtime* runtime = GetRuntime();
    const float dt = runtime ? runtime->DeltaTime() : 0;
    const float at = scroll_view->VerticalNormalizedPosition();
    // While the stages play, the view glides towards position 0 by a share of the remaining
    // distance: a frame of 0.05 s covers half of it. The clamp makes a frame of 0.1 s or longer
    // land exactly on 0 instead of overshooting.
    scroll_view->SetVerticalNormalizedPosition(at - at * std::clamp(10 * dt, 0.0f, 1.0f));
}

void Result2::OnOK() {
    // A repeated tap finds finished set, so onFinish runs once per Show.
    if (finished) return;
    finished = true;
    AudioManager::PlayButtonSE();
    if (onFinish) onFinish();
}

}  // namespace morvane
