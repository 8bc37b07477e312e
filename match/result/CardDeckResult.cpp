/*
 * Runs the experience gauges of the deck's cards after a match. The panel pairs deck cards with
 * level-up entries, builds a cell for each pair and starts the cells together. A cell then
 * advances itself frame by frame and reports its end, and the panel counts the reports down to one
 * finish call. The order is SetData, ExpUp, then Evolution for a card that evolved. Panel and
 * cells copy the entries, so the caller's list may go away.
 */
#include "match/result/CardDeckResult.h"

#include <algorithm>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

constexpr float kLevelWait = 0.3f;
constexpr float kFinishWait = 0.2f;

const MstIdolCard* FindCard(int cardId) {
    const auto& cards = MasterData::Instance().mstIdolCardList;
    return cards ? cards->FindByCardId(cardId) : nullptr;
}

// A gauge step that crosses a segment in about eight frames.
float Step(float distance) {
    // A distance of 60 gives 8 a frame. The floor of 1 lets a distance of 3 take three frames, and
    // keeps the step positive for a distance of zero or less.
    return std::max(1.0f, distance / 15 * 2);
}

}  // namespace

// --- CardDeckItemResult ---

void CardDeckItemResult::SetCardData(const MstIdolCard* record, const userIdolCard& card,
                                     const cardLevelUpInfo* entry, std::function<void()> finish) {
    SetActive(true);
    onFinish = std::move(finish);
    if (record) {
        mstCard = *record;
    } else {
        mstCard.reset();
    }
    userCard = card;
    ActiveOshiFrame(false);
    // With nothing to animate the cell shows the card as it stands and finishes at once; the empty
    // info makes CanAnimate answer false.
    if (!entry || !record || !entry->cardLevelUpList || entry->cardLevelUpList->empty()) {
        info.reset();
        SetCardImg(Type_Result);
        if (onFinish) onFinish();
        return;
    }
    info = *entry;
    const auto& levels = *info->cardLevelUpList;
    userIdolCard shown;
    // The serial comes from the deck card but the id from the entry: the deck may already hold
    // evolved card 23 while the entry names 13.
    shown.cardSerialNo = card.cardSerialNo;
    shown.cardId = entry->cardId;
    // The first step is the starting state, and index names the step being run to. With a single
    // step the target equals the start and is reached on the first frame.
    level = levels[0].level;
    exp_cur = exp_next = static_cast<float>(levels[0].exp);
    exp_max = static_cast<float>(levels[0].maxExp);
    index = 1;
    if (levels.size() > 1) exp_next = static_cast<float>(levels[1].exp);
    exp_add = Step(exp_next - exp_cur);
    DrawGauge();
    shown.level = level;
    shown.exp = levels[0].exp;
    shown.suicidePctg = levels[0].suicidePctg;
    userCard = shown;
    SetCardImg(Type_Result);
    if (goLevelUp) goLevelUp->SetActive(false);
    phase = IN;
    isBusy = true;
}

// Only sets the phase, so finish never runs inside this call. A cell that cannot animate ignores
// finish, which is why the panel checks CanAnimate before counting it; an empty finish keeps the
// earlier callback.
void CardDeckItemResult::ChangePhaseExpUp(std::function<void()> finish) {
    if (!CanAnimate()) return;
    if (finish) onFinish = std::move(finish);
    phase = EXP_UP;
}

void CardDeckItemResult::OnFrame() {
    // The frame that uses up the wait also returns; the phase goes on in the next.
    if (phase_wait > 0) {
        phase_wait -= GetRuntime()->DeltaTime();
        return;
    }
    switch (phase) {
        case FINISH:
            phase = HALT;
            if (goLevelUp) goLevelUp->SetActive(false);
            isBusy = false;
            if (onFinish) onFinish();
            break;
        case EXP_UP: {
            exp_cur += exp_add;
            if (exp_cur < exp_next) {
                DrawGauge();
                break;
            }
            // Drops the overshoot: from 40 to 100 the step is 8, and the eighth frame lands on
            // 104.
            exp_cur = exp_next;
            ++index;
            const auto& levels = *info->cardLevelUpList;
            if (index < levels.size()) {
                const cardLevelUpInfo::CardLevelUp& next = levels[index];
                level = next.level;
                // Drawn before the values change, so the gauge stays at the reached end during the
                // wait while the text shows the new level. The next segment starts from 0 against
                // the new maximum.
                DrawGauge();
                ChangeLevelUpText(next.level, next.suicidePctg);
                exp_cur = 0;
                exp_next = static_cast<float>(next.exp);
                exp_max = static_cast<float>(next.maxExp);
                exp_add = Step(exp_next);
                RestartLevelUpMark();
                if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE("SFX_17");
                phase_wait = kLevelWait;
            } else {
                DrawGauge();
                phase = FINISH;
                phase_wait = kFinishWait;
            }
            break;
        }
        case IN:
            phase = HALT;
            break;
        case HALT:
            break;
    }
}

// Call it after the run has ended: the phase is left alone, and a running gauge would go on
// counting from the evolved values. Without a record for the evolved card, mstCard stays as it
// was.
void CardDeckItemResult::Evolution() {
    if (!info || !info->evolveCardInfo) return;
    const cardLevelUpInfo::EvolveCardInfo& evolved = *info->evolveCardInfo;
    level = evolved.level;
    exp_cur = static_cast<float>(evolved.exp);
    exp_max = static_cast<float>(evolved.maxExp);
    DrawGauge();
    if (const MstIdolCard* record = FindCard(evolved.cardId)) mstCard = *record;
    if (!userCard) userCard.emplace();
    userCard->cardId = evolved.cardId;
    userCard->level = evolved.level;
    userCard->exp = evolved.exp;
    userCard->suicidePctg = evolved.suicidePctg;
    SetCardImg(Type_Result);
    if (goLevelUp) goLevelUp->SetActive(false);
}

void CardDeckItemResult::DrawGauge() {
    // 40 of 100 fills 0.4; a maximum of 0 shows a full gauge instead of dividing by zero.
    if (imgExp) imgExp->SetFillAmount(exp_max > 0 ? exp_cur / exp_max : 1);
}

void CardDeckItemResult::RestartLevelUpMark() {
    if (!goLevelUp) return;
    // The mark may still be active from the previous level, so it goes off first to be activated
    // anew.
    goLevelUp->SetActive(false);
    goLevelUp->SetActive(true);
}

void CardDeckItemResult::OnDestroyed() {
    onFinish = nullptr;
}

platform::Template CardDeckItemResult::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* cell = BuildSlot<CardDeckItemResult>(parent, "CardDeckItemResult");
        auto* gauge =
            Kit::Node<platform::Image>(*cell, "goGage", Kit::Anchored({0.5f, 0}, {0, 110}, {160, 8}));
        gauge->SetColor(Theme::kInkMuted);
        gauge->raycastTarget = false;
        cell->goGage = gauge;
        cell->imgExp = Kit::Node<platform::Image>(*gauge, "imgExp", Kit::Fill());
        cell->imgExp->type = platform::Image::Type::Filled;
        cell->imgExp->SetColor(Theme::kGold);
        cell->imgExp->raycastTarget = false;
        cell->goLevelUp =
            Kit::Badge(*cell, "goLevelUp", "LEVEL UP", Kit::Anchored({0.5f, 0.5f}, {0, 60}, {170, 50})).badge;
        cell->goLevelUp->SetActive(false);
        return cell;
    });
}

// --- CardDeckResult ---

void CardDeckResult::SetData(const cardLevelUpInfoList& levelUps) {
    deckCards.clear();
    cardLevelUpInfos = levelUps;
    const GameData& game = GameData::Instance();
    const userData* data = game._userData.get();
    const userInfo* info = game._userInfo.get();
    const userIdolCardDeck* deck = data && info && info->userIdolCardDeckList
                                       ? info->userIdolCardDeckList->FindById(data->cardDeckId)
                                       : nullptr;
    if (!deck || !deck->userIdolCardList) return;
    const int homeCard = data->oshiIdolCardHome ? data->oshiIdolCardHome->cardId : 0;
    // Cells keep their deck position, so a card without gains leaves its slot empty.
    for (size_t i = 0; i < deck->userIdolCardList->size() && i < goDeckItemUINode.size(); ++i) {
        const userIdolCard& card = (*deck->userIdolCardList)[i];
        if (card.cardSerialNo == 0 || !goDeckItemUINode[i]) continue;
        const MstIdolCard* record = FindCard(card.cardId);
        if (!record) continue;
        const cardLevelUpInfo* entry = nullptr;
        for (const cardLevelUpInfo& candidate : cardLevelUpInfos) {
            if (candidate.cardId == card.cardId) {
                entry = &candidate;
                break;
            }
        }
        if (!entry) {
            // The deck already holds the evolved card: the cell shows the card before its evolution.
            for (const cardLevelUpInfo& candidate : cardLevelUpInfos) {
                if (candidate.evolveCardInfo && candidate.evolveCardInfo->cardId == card.cardId) {
                    entry = &candidate;
                    // This record may be missing; the cell is then built without info and ExpUp
                    // passes over it.
                    record = FindCard(candidate.cardId);
                    break;
                }
            }
        }
        if (!entry) continue;
        auto* cell = platform::Instantiate<CardDeckItemResult>(cellTemplate, goDeckItemUINode[i]);
        if (!cell) continue;
        cell->SetCardData(record, card, entry, nullptr);
        // Must follow SetCardData, which switches the frame off.
        cell->ActiveOshiFrame(card.cardSerialNo == deck->oshiCardSerialNo);
        cell->ActiveLockIcon(cell->mstCard && cell->mstCard->cardId == homeCard);
        deckCards.push_back(cell);
    }
}

void CardDeckResult::ExpUp(std::function<void()> finish) {
    onFinish = std::move(finish);
    isFinish = false;
    finishCnt = 0;
    // The callbacks hold a Ref instead of this, so a cell that ends after the panel is gone does
    // nothing.
    const platform::Ref<CardDeckResult> self = RefAs<CardDeckResult>();
    for (CardDeckItemResult* cell : deckCards) {
        if (!cell->CanAnimate()) continue;
        ++finishCnt;
        cell->ChangePhaseExpUp([self] {
            if (CardDeckResult* panel = self.Get()) panel->OnCellFinished();
        });
    }
    if (finishCnt == 0) {
        isFinish = true;
        if (onFinish) onFinish();
    }
}

void CardDeckResult::OnCellFinished() {
    if (isFinish) return;
    if (--finishCnt > 0) return;
    isFinish = true;
    if (onFinish) onFinish();
}

void CardDeckResult::Evolution(const cardLevelUpInfo& entry) {
    for (CardDeckItemResult* cell : deckCards) {
        // Matches the id from before the evolution, 13 and not 23; only the first such cell
        // changes.
        if (cell->info && cell->info->cardId == entry.cardId) {
            cell->Evolution();
            return;
        }
    }
}

CardDeckResult* CardDeckResult::Build(platform::SceneObject& parent, platform::RectData rect) {
    auto* panel = Kit::Node<CardDeckResult>(parent, "CardDeckResult", rect);
    panel->cellTemplate = CardDeckItemResult::Layout();
    for (size_t i = 0; i < panel->goDeckItemUINode.size(); ++i) {
        // Slot 2 sits in the middle and the others 182 apart, from -364 to 364.
        const float x = (static_cast<float>(i) - 2) * 182;
        panel->goDeckItemUINode[i] =
            Kit::Node(*panel, "Slot" + std::to_string(i), Kit::Anchored({0.5f, 0.5f}, {x, 0}, {170, 340}));
    }
    return panel;
}

}  // namespace morvane
