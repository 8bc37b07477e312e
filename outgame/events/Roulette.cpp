/*
 * Runs the roulette popup: the player picks a bet level, the server decides the result, and the
 * wheel is turned to a place that fits it. Choosing a level sets the bet and the odds table, and
 * the wheel's cells are then worked out from the same probabilities. Starting asks for
 * confirmation, sends the request and, on success, hands over to a routine that spins the wheel
 * and shows a result panel. enableClick is the shared lock: it is off from the request until the
 * routine ends or the request fails. Cell borders are kept as shares of a turn from 0 to 1 and
 * become degrees when drawn or aimed at.
 */
#include "outgame/events/Roulette.h"

#include <algorithm>

#include "core/Client.h"
#include "core/RewardManager.h"
#include "outgame/events/EventInformation.h"
#include "outgame/events/NodeHelpers.h"
#include "outgame/events/RouletteResult.h"
#include "outgame/events/RouletteSpin.h"
#include "platform/text/Format.h"
#include "platform/ui/RichText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
// One idle turn takes 36 seconds.
constexpr float kIdleSpeed = 10;  // degrees per second
// The share of a turn kept free at both ends of a cell or gap, so the pointer never stops on a border.
constexpr float kEdge = 0.001f;

// A reward type of 0 means a miss throughout, in the server's result as well as in the odds.
bool IsMiss(const RouletteInfo::BetReward::Reward& reward) {
    return reward.rewardType == 0;
}

// Misses are part of the sum, so the percentages in the table and the sizes on the wheel rest on
// the same total.
int Sum(const RouletteInfo::BetReward& level) {
    int sum = 0;
    for (const auto& reward : level.rewardList) sum += reward.prob;
    return sum;
}

// A random point of [lo, hi] kept off both ends; the middle when the span is too short for that.
float Inside(float lo, float hi, platform::Random& random) {
    // With a span of 0.0015 the two margins of 0.001 would cross, so the middle is used. A span
    // from 0.2 to 0.3 gives a point between 0.201 and 0.299.
    if (hi - lo <= 2 * kEdge) return (lo + hi) / 2;
    return random.Range(lo + kEdge, hi - kEdge);
}

}  // namespace

// 1 out of 3 gives "33.3%". A sum of 0 gives "0.0%" instead of a division by zero.
std::string Roulette::Percent(int prob, int sum) {
    return platform::Format("{0:F1}%", sum > 0 ? static_cast<double>(prob) / sum * 100 : 0.0);
}

// Spreads the misses evenly as gaps, one before each prize. With misses of 40 and two prizes of
// 30, the sum is 100 and each gap 0.2, so the cells are 0.2 to 0.5 and 0.7 to 1.0.
std::vector<Roulette::RouletteCellInfo> Roulette::CalcRourette(const RouletteInfo::BetReward& level) {
    const float sum = static_cast<float>(Sum(level));
    float misses = 0;
    int prizes = 0;
    for (const auto& reward : level.rewardList) {
        if (IsMiss(reward))
            misses += static_cast<float>(reward.prob);
        else
            ++prizes;
    }
    std::vector<RouletteCellInfo> cells;
    // Without a positive sum or a prize the divisions below have no meaning. Callers take the
    // empty list as a wheel that is all miss.
    if (sum <= 0 || prizes == 0) return cells;
    const float gap = misses / sum / static_cast<float>(prizes);
    float p = 0;
    for (const auto& reward : level.rewardList) {
        if (IsMiss(reward)) continue;
        RouletteCellInfo cell{reward.rewardType, reward.rewardId, reward.rewardCnt,
                              static_cast<float>(reward.prob)};
        // The gap comes before its cell, so the last cell ends at a full turn. TargetAngle counts
        // on this when it takes the space before cell k as a gap.
        p += gap;
        cell.startAngle = p;
        p += cell.prob / sum;
        cell.endAngle = p;
        cells.push_back(cell);
    }
    return cells;
}

float Roulette::TargetAngle(const std::vector<RouletteCellInfo>& cells, int rewardType, int rewardId,
                            platform::Random& random) {
    // A wheel without prizes is one miss all round.
    if (cells.empty()) return 360 * random.Range(0.0f, 1.0f - kEdge);
    // Matches by type and id but not by count, and the first match wins. A prize that is not on
    // the wheel falls through and stops in a gap.
    if (rewardType != 0) {
        for (const RouletteCellInfo& cell : cells) {
            if (cell.rewardType == rewardType && cell.rewardId == rewardId)
                return 360 * Inside(cell.startAngle, cell.endAngle, random);
        }
    }
    // Picks one of the gaps, which reaches from the end of the cell before it, or from 0, to the
    // start of cell k. With cells 0.2 to 0.5 and 0.7 to 1.0, k = 1 gives an angle between 180.36
    // and 251.64 degrees.
    const size_t k = static_cast<size_t>(random.Range(0, static_cast<int>(cells.size())));
    const float lo = k == 0 ? 0 : cells[k - 1].endAngle;
    return 360 * Inside(lo, cells[k].startAngle, random);
}

void Roulette::ShowRoulette(std::shared_ptr<RouletteInfo> info) {
    if (!info) return;
    rouletteInfo = std::move(info);
    betIndex = 0;
    auto& levels = rouletteInfo->betRewardList;
    // Sorts the shared info in place, so betIndex 0 is the lowest bet and stepping up raises it.
    // This has to happen before SelectLevel, which keeps a pointer into this list.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto& a, const auto& b) { return a.betCnt < b.betCnt; });
    for (auto& level : levels) {
        // Moves the misses behind the prizes and keeps the order of the prizes. The rows of the
        // odds table read the list by index and rely on the prizes coming first.
        std::stable_partition(level.rewardList.begin(), level.rewardList.end(),
                              [](const auto& reward) { return !IsMiss(reward); });
    }
    isInited = true;
    if (roulette_get) roulette_get->EndAnimation();
    if (roulette_miss) roulette_miss->EndAnimation();
    // The period is the server's text: shown as written inside the format's markup.
    if (text_details)
        text_details->SetText(platform::Format(FMT_EVENT_DATE, platform::EscapeMarkup(rouletteInfo->openDt)));
    demoRotate = true;
    enableClick = true;
    chipHave = rouletteInfo->chipCnt;
    SelectLevel(betIndex);
    RecalcRourette(true);
}

// curBetReward points into rouletteInfo's list, so it holds only as long as that list is neither
// replaced nor reordered. An index out of range, as with an empty list, leaves it null with a bet
// of 0.
void Roulette::SelectLevel(int index) {
    const auto& levels = rouletteInfo->betRewardList;
    curBetReward =
        index >= 0 && index < static_cast<int>(levels.size()) ? &levels[static_cast<size_t>(index)] : nullptr;
    chipBet = curBetReward ? curBetReward->betCnt : 0;
    UpdateContent();
}

// Derives labels and buttons from the current state, so it has to be called after a change to
// enableClick, chipHave or the level.
void Roulette::UpdateContent() {
    if (!curBetReward) {
        // Without a bet level nothing can be spun; closing still works.
        if (btn_start) btn_start->SetInteractable(false);
        if (btn_close) btn_close->SetInteractable(enableClick);
        return;
    }
    SetLabel(tx_have, std::to_string(chipHave));
    if (tx_bet) {
        tx_bet->SetText(std::to_string(chipBet));
        tx_bet->SetColor(chipHave < chipBet ? color_tx_disable : color_tx_enable);
    }
    if (btn_start) btn_start->SetInteractable(enableClick && chipHave >= chipBet);
    if (btn_close) btn_close->SetInteractable(enableClick);
    if (btn_info) btn_info->SetInteractable(enableClick);

    const auto& rewards = curBetReward->rewardList;
    const int sum = Sum(*curBetReward);
    for (int i = 0; i < kLotRows; ++i) {
        LotItem& row = lotItems[static_cast<size_t>(i)];
        if (i == kMissRow) {
            SetLabel(row.tx_item, "ハズレ");
            ShowNode(row.img_icon, false);
            const auto miss = std::find_if(rewards.begin(), rewards.end(), IsMiss);
            SetLabel(row.tx_percent, miss == rewards.end() ? "" : Percent(miss->prob, sum));
            continue;
        }
        // A list shorter than the table ends early, and a miss may follow the last prize; both
        // leave the row as a dash.
        const bool prize = i < static_cast<int>(rewards.size()) && !IsMiss(rewards[static_cast<size_t>(i)]);
        if (!prize) {
            SetLabel(row.tx_item, "---");
            ShowNode(row.img_icon, false);
            SetLabel(row.tx_percent, "---%");
            continue;
        }
        const auto& reward = rewards[static_cast<size_t>(i)];
        SetLabel(row.tx_percent, Percent(reward.prob, sum));
        SetLabel(row.tx_item, reward.discription);
        if (row.img_icon) {
            row.img_icon->SetActive(true);
            RewardManager::SetReward(reward.rewardType, reward.rewardCnt, reward.rewardId, row.img_icon,
                                     nullptr, nullptr);
        }
    }
}

// Moves each cell a share of the way from where it is now to where it belongs. A lerp of 1 sets
// the exact values, so the last step leaves no remainder. Images beyond the number of prizes are
// hidden.
void Roulette::UpdateRourette(float lerp) {
    for (size_t i = 0; i < img_roulette_cell.size(); ++i) {
        platform::Image* cell = img_roulette_cell[i];
        if (!cell) continue;
        if (i >= curCellInfoList.size()) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        const RouletteCellInfo& info = curCellInfoList[i];
        // A cell that starts at 0.2 of a turn is rotated to 0.2 * 360 + 180 = 252 degrees.
        const float rotation = info.startAngle * 360 + 180;
        const float fill = info.endAngle - info.startAngle;
        if (lerp >= 1) {
            cell->SetLocalRotation({0, 0, rotation});
            cell->SetFillAmount(fill);
            continue;
        }
        const float current = cell->LocalTransform().rotation.z;
        cell->SetLocalRotation({0, 0, current + (rotation - current) * lerp});
        cell->SetFillAmount(std::clamp(cell->FillAmount() + (fill - cell->FillAmount()) * lerp, 0.0f, 1.0f));
    }
}

// The cell list changes at once, while the images may follow over the next frames. A spin started
// in between therefore still aims at the new borders.
void Roulette::RecalcRourette(bool immediate) {
    curCellInfoList = curBetReward ? CalcRourette(*curBetReward) : std::vector<RouletteCellInfo>{};
    if (immediate) {
        forceAnimate = false;
        UpdateRourette(1);
        return;
    }
    forceAnimate = true;
    animateTimer = 0;
}

// The wheel turns by the negative of cur_angle, for the idle turn and the spin alike, so both
// share one angle.
void Roulette::TurnWheel() {
    if (img_color_base) img_color_base->SetLocalRotation({0, 0, -cur_angle});
}

void Roulette::OnFrame() {
    const float dt = GetRuntime()->DeltaTime();
    if (demoRotate) {
        cur_angle += kIdleSpeed * dt;
        if (cur_angle > 360) cur_angle -= 360;
    }
    TurnWheel();
    if (forceAnimate) {
        // Adding twice the frame time brings the timer to 1 in half a second. The frame that
        // reaches 1 draws the final position and then ends the animation.
        animateTimer = std::min(1.0f, animateTimer + 2 * dt);
        UpdateRourette(animateTimer);
        forceAnimate = animateTimer < 1;
    }
}

// Takes up a routine that was stopped before its end, such as a spin. Without this enableClick
// would stay off, and the popup could not even be closed.
void Roulette::OnShown() {
    if (routine.Valid() && !routine.Done() && !routine.Running()) StartRoutine(routine);
}

bool Roulette::BetUp() {
    if (!enableClick || !rouletteInfo) return false;
    // The size is made signed before 1 is taken off, so an empty list gives -1 and the step is
    // refused.
    if (betIndex >= static_cast<int>(rouletteInfo->betRewardList.size()) - 1) return false;
    SelectLevel(++betIndex);
    RecalcRourette(false);
    return true;
}

bool Roulette::BetDown() {
    if (!enableClick || !rouletteInfo || betIndex <= 0) return false;
    SelectLevel(--betIndex);
    RecalcRourette(false);
    return true;
}

void Roulette::OnBtnBetUp() {
    if (BetUp()) AudioManager::PlayButtonSE();
}

void Roulette::OnBtnBetDown() {
    if (BetDown()) AudioManager::PlayButtonSE();
}

// A long tap may change the level many times, so the sound is just noted here and played once when
// the button is released.
void Roulette::OnBtnLongTapBetUp() {
    if (BetUp()) isUpSe = true;
}

void Roulette::OnBtnLongTapBetDown() {
    if (BetDown()) isUpSe = true;
}

void Roulette::OnBtnUp() {
    if (isUpSe) AudioManager::PlayButtonSE();
    isUpSe = false;
}

void Roulette::OnBtnStart() {
    if (!enableClick) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups || !curBetReward) return;
    if (chipHave < chipBet) {
        popups->ShowDialogOK("", "所持チップが足りません。", nullptr, false);
        return;
    }
    // The popup may be gone by the time the dialog is answered. The reference then gives null and
    // nothing is played.
    const platform::Ref<Roulette> self = RefAs<Roulette>();
    popups->ShowDialogOKCancel(
        "", platform::Format("{0}BETで\nルーレットを開始しますか？", chipBet),
        [self](bool ok) {
            if (Roulette* popup = self.Get(); popup && ok) popup->Play();
        },
        false);
}

void Roulette::Play() {
    Client* client = Client::Instance();
    if (!client || !enableClick) return;
    const platform::Ref<Roulette> self = RefAs<Roulette>();
    auto done = [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        // Hidden before the checks below, so the indicator goes away even if the popup has been
        // closed in the meantime.
        if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
        Roulette* popup = self.Get();
        if (!popup || !protocol) return;
        if (result != ClientBase::SUCCESS) {
            // Nothing was spun: the wheel is idle again once the error is shown.
            popup->enableClick = true;
            popup->UpdateContent();
            if (MenuPopup* popups = MenuPopup::Instance())
                popups->ShowAPIErrorDialog(result, *protocol, nullptr);
            return;
        }
        popup->apiResult = std::static_pointer_cast<protocol::playRoulette>(protocol);
        // Only the chip count is taken over. The levels stay as they are, so curBetReward and the
        // wheel remain valid for the spin.
        if (popup->apiResult->rouletteInfo) popup->chipHave = popup->apiResult->rouletteInfo->chipCnt;
        popup->UpdateContent();
        popup->routine = popup->StartRoutine(popup->PlayRourette());
    };
    // Locked before the request goes out, so a second tap cannot bet twice. If the request cannot
    // be sent, the lock is taken back below.
    enableClick = false;
    UpdateContent();
    if (!client->PlayRoulette(chipBet, done)) {
        enableClick = true;
        UpdateContent();
        return;
    }
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

platform::Routine Roulette::PlayRourette() {
    enableClick = false;
    // The idle turn must stop, or OnFrame would add its own movement to the angle of the spin.
    demoRotate = false;
    const bool prize = apiResult && apiResult->rewardType != 0;
    // The server has already decided the result; chance only picks the spot inside the matching
    // cell or gap.
    const float target = TargetAngle(curCellInfoList, apiResult ? apiResult->rewardType : 0,
                                     apiResult ? apiResult->rewardId : 0, GetRuntime()->GetRandom());
    spin_ = RouletteSpin(cur_angle, target);
    while (!spin_.Step(GetRuntime()->DeltaTime())) {
        cur_angle = spin_.Angle();
        TurnWheel();
        co_await platform::NextFrame();
    }
    // The loop ends on the step that finishes the spin without drawing it, so the final angle is
    // applied here.
    cur_angle = spin_.Angle();
    TurnWheel();
    co_await platform::Wait(0.5f);
    RouletteResult* panel = prize ? roulette_get : roulette_miss;
    if (panel) {
        (prize ? se_win : se_lose).Play();
        if (prize)
            panel->Init(apiResult->rewardType, apiResult->rewardId, apiResult->rewardCnt,
                        apiResult->discription);
        // The routine waits until the panel is no longer busy, which keeps the buttons locked
        // while the result is on screen.
        panel->SetActive(true);
        while (panel->isBusy) co_await platform::NextFrame();
    }
    co_await platform::Wait(0.2f);
    enableClick = true;
    demoRotate = true;
    UpdateContent();
}

void Roulette::OnBtnClose() {
    // Closing is refused while a request or a spin is under way, so the player gets to see the
    // result.
    if (!enableClick) return;
    AudioManager::PlayButtonSE();
    Close();
}

void Roulette::OnBtnEventInfo() {
    if (!enableClick) return;
    AudioManager::PlayButtonSE();
    if (rouletteInfo) EventInformation::Request(rouletteInfo->noticeId);
}

}  // namespace morvane
