/*
 * Runs the grand prix result from its first texts to the OK button. Show fills the labels, hides
 * the effects and starts Sequence, a coroutine that plays the rank-up, the winning streak and then
 * one gauge run per class-up entry. InitExpGauge loads the three gauge values, Sequence moves the
 * current one and UpdateExpGauge draws it. InitReward builds the rows that Sequence later marks as
 * received. isFinished works as a latch, so the finish callback runs at most once per Show.
 */
#include "match/result/Result_gp.h"

#include <algorithm>
#include <cstdio>

#include "core/RewardManager.h"
#include "match/ingame/IngameSoundBase.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

using GpClassUp = GameResultBase::GpClassUp;
// A reward of this type hides its picture; the count next to it is still written.
constexpr int kRewardTypeNone = 5;

// This helper and the ones below accept null, because a layout may leave fields unset. The
// standard one, for instance, gives the badge no icon_class_ef or icon_class_tx.
void SetShown(platform::SceneObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(platform::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void LevelUpSound() {
    if (IngameSoundBase* sounds = IngameSoundBase::Instance()) sounds->PlayLevelup();
}

void SetPicture(platform::Image* image, const std::vector<std::shared_ptr<platform::Sprite>>& sprites,
                int index) {
    // An index outside the list leaves the picture as it was, so an empty sprite list is allowed.
    if (image && index >= 0 && index < static_cast<int>(sprites.size()))
        image->SetSprite(sprites[static_cast<size_t>(index)]);
}

}  // namespace

// --- the class badge ---

int Result_gp_classup::ClassIndex(int gpClass) {
    switch (gpClass) {
        case GpClassUp::S:
            return 6;
        case GpClassUp::A:
        case GpClassUp::B:
        case GpClassUp::C:
        case GpClassUp::D:
        case GpClassUp::E:
        case GpClassUp::F:
            // A to F become 0 to 5 and S is 6, the order in which the layout fills its sprite
            // lists. An unknown class falls back to 0, the picture of A.
            return gpClass - GpClassUp::A;
        default:
            return 0;
    }
}

int Result_gp_classup::EffectIndex(int gpClass) {
    // The effect pictures are shared by groups: 0 for S, 1 for A to C, 2 for D to F, and 0 for an
    // unknown class.
    if (gpClass == GpClassUp::S) return 0;
    if (gpClass >= GpClassUp::A && gpClass <= GpClassUp::C) return 1;
    if (gpClass >= GpClassUp::D && gpClass <= GpClassUp::F) return 2;
    return 0;
}

void Result_gp_classup::Init(int gpClass) {
    currentClass = gpClass;
    SetupImage(gpClass);
}

void Result_gp_classup::DoClassup(int next) {
    // The new class is stored first because DoChangeImage takes no argument and reads it from
    // nextClass.
    nextClass = next;
    DoChangeImage();
}

void Result_gp_classup::DoChangeImage() {
    currentClass = nextClass;
    SetupImage(nextClass);
}

void Result_gp_classup::SetupImage(int gpClass) {
    SetPicture(icon_class, sprite_class, ClassIndex(gpClass));
    SetPicture(icon_class_ef, sprite_class_ef, EffectIndex(gpClass));
    SetPicture(icon_class_tx, sprite_class_tx, ClassIndex(gpClass));
    SetPicture(icon_class_tx_ef, sprite_class_tx, ClassIndex(gpClass));
}

// --- a reward row ---

void Result_gp_reward::Init(const GpClassUp::GpReward& reward) {
    if (reward.rewardType == kRewardTypeNone) {
        SetShown(icon_item, false);
    } else if (icon_item) {
        RewardManager::SetReward(reward.rewardType, 1, reward.rewardId, icon_item, nullptr, nullptr);
    }
    SetText(text_ammount, "x" + std::to_string(reward.rewardCnt));
    // The received mark stays hidden until ShowComplete, which comes after the gauge has filled.
    SetShown(fx_complete, false);
    SetActive(true);
}

void Result_gp_reward::ShowComplete() {
    SetShown(fx_complete, true);
}

// --- the screen ---

bool Result_gp::Show(std::shared_ptr<const GameResultBase> gameResult, OnFinish finish) {
    result = std::move(gameResult);
    onFinish = std::move(finish);
    isFinished = false;
    for (platform::SceneObject* fx : {fx_classup, fx_rankup, fx_rensho}) SetShown(fx, false);
    SetShown(buttonOk, false);
    const GameResultBase::BasicEvent* event = result ? result->GrandPrixEvent() : nullptr;
    // With no result or no grand prix event the screen ends by itself. The latch is set before the
    // callback, so an OnOK that arrives during or after it does nothing.
    if (!event) {
        SetActive(false);
        isFinished = true;
        if (onFinish) onFinish();
        return true;
    }
    // Here the finish callback is not called: the caller has to act on the false. Past this point
    // the list has at least one entry, which front() below relies on.
    if (result->gpClassUpList.empty()) return false;
    SetText(eventTitle, event->basicEventName);
    char tokkou[32];
    std::snprintf(tokkou, sizeof tokkou, "%.1f", static_cast<double>(result->totalGpTokkou));
    SetText(textTotalGpTokkou, tokkou);
    const GpClassUp& first = result->gpClassUpList.front();
    if (result_gp_classup) result_gp_classup->Init(first.classType);
    InitExpGauge(&first);
    rankingAfter = event->basicAfterRanking;
    // A former place of 0 or less counts as none, and the new place is used for both. The
    // difference is then 0 and Sequence skips the rank-up effect.
    rankingBefore = rankingCurrent =
        event->basicBeforeRanking > 0 ? event->basicBeforeRanking : event->basicAfterRanking;
    SetText(text_ranking, std::to_string(rankingAfter) + " 位");
    SetText(text_shojisu, std::to_string(result->gpItemCnt));
    SetText(text_remaining, result->gpItemRemainMinutes > 0
                                ? "残り " + std::to_string(result->gpItemRemainMinutes) + "分"
                                : "---");
    SetText(text_get_gp_point, std::to_string(event->basicGetEventPoint));
    SetText(text_rensho_bonus, std::to_string(result->gpRensyoBonus));
    SetText(number_fx_rensho, "0");
    SetText(text_total_gp_point, std::to_string(event->basicTotalEventPoint));
    InitReward(&first);
    SetActive(true);
    StartRoutine(Sequence());
    return true;
}

platform::Routine Result_gp::Sequence() {
    co_await platform::Wait(0.3f);
    // A smaller number is a better place: from 15 to 12 shows 3. An equal or worse place shows
    // nothing.
    if (rankingBefore - rankingAfter > 0) {
        SetText(number_fx_rankup, std::to_string(rankingBefore - rankingAfter));
        SetShown(fx_rankup, true);
        LevelUpSound();
        co_await platform::Wait(1.0f);
    }
    // A single win is no streak; the effect starts at two.
    if (result->gpRensyoCnt > 1) {
        SetText(number_fx_rensho, std::to_string(result->gpRensyoCnt));
        SetShown(fx_rensho, true);
        LevelUpSound();
        co_await platform::Wait(1.0f);
    }
    const size_t entries = result->gpClassUpList.size();
    for (size_t i = 0; i < entries; ++i) {
        // This reference is held across the waits below, so result must keep its object until the
        // sequence has ended.
        const GpClassUp& entry = result->gpClassUpList[i];
        const bool another = i + 1 < entries;
        if (result_gp_classup) result_gp_classup->Init(entry.classType);
        InitExpGauge(&entry);
        // The last entry keeps the rows that are already there: those of the entry before it, or
        // the ones Show built when there is a single entry.
        if (another) InitReward(&entry);
        // S has no gauge: InitExpGauge has set its values to 0. Without this skip, the test 0 < 0
        // further down would fail and a class-up would play.
        if (entry.classType == GpClassUp::S) continue;
        // A full gauge takes about 30 frames: a maximum of 600 moves 20 per frame. Small gauges
        // move at least 1, so a maximum of 15 doesn't crawl by halves.
        const float step = std::max(expMaxVal / 30.0f, 1.0f);
        if (IngameSoundBase* sounds = IngameSoundBase::Instance()) sounds->PlayCountUp(0);
        while (expCurVal != expTgtVal) {
            // Clamping to the target makes the last step land on it exactly, in both directions;
            // the loop's inequality test on floats depends on that. From 590 with step 20 and
            // target 600 the result is 600, not 610.
            expCurVal = expCurVal < expTgtVal ? std::min(expCurVal + step, expTgtVal)
                                              : std::max(expCurVal - step, expTgtVal);
            UpdateExpGauge();
            co_await platform::NextFrame();
        }
        if (IngameSoundBase* sounds = IngameSoundBase::Instance()) sounds->StopCountUp();
        // A gauge that stops short of its maximum means no class-up, and the effects and received
        // marks are skipped.
        if (expCurVal < expMaxVal) continue;
        SetShown(fx_classup, true);
        PlaySound(se_levelUp);
        co_await platform::Wait(0.2f);
        if (another) {
            if (se_classup.clip) {
                co_await platform::Wait(se_classup_delay);
                if (AudioManager* audio = AudioManager::Instance())
                    audio->PlayJingle(se_classup.clip, se_classup.volume);
            }
            // The badge changes to the class of the following entry, which the next pass then sets
            // again through Init. The last entry has no follower, so its badge stays.
            if (result_gp_classup) result_gp_classup->DoClassup(result->gpClassUpList[i + 1].classType);
            co_await platform::Wait(3.0f);
        }
        for (Result_gp_reward* row : rewards) {
            PlaySound(se_itemGet);
            row->ShowComplete();
        }
        SetText(text_reward_title, "クラスアップおめでとうございます！");
        SetShown(text_reward_comment, true);
        co_await platform::Wait(2.0f);
    }
    // OK appears after all entries have played, which keeps the player from leaving in the middle.
    SetShown(buttonOk, true);
}

void Result_gp::InitExpGauge(const GpClassUp* classUp) {
    SetShown(fx_classup, false);
    if (!classUp) return;
    expCurVal = static_cast<float>(classUp->breforeExp);
    expTgtVal = static_cast<float>(classUp->afterExp);
    expMaxVal = static_cast<float>(classUp->maxExp);
    // S hides the whole gauge and zeroes the values, so nothing from the entry before remains.
    if (classUp->classType == GpClassUp::S) {
        expCurVal = expTgtVal = expMaxVal = 0;
        SetShown(obj_exp_base, false);
        return;
    }
    UpdateExpGauge();
    SetShown(obj_exp_base, true);
}

void Result_gp::UpdateExpGauge() {
    // Avoids a division by zero when there is no maximum to fill towards.
    if (expMaxVal == 0) {
        if (bar_class_exp) bar_class_exp->SetFillAmount(0);
        SetText(text_class_exp, "- / -");
        return;
    }
    if (bar_class_exp) bar_class_exp->SetFillAmount(expCurVal / expMaxVal);
    // The text drops the fraction while the bar keeps it: 13.3 of 100 reads "13 / 100".
    SetText(text_class_exp, std::to_string(static_cast<int>(expCurVal)) + " / " +
                                std::to_string(static_cast<int>(expMaxVal)));
}

void Result_gp::InitReward(const GpClassUp* classUp) {
    SetShown(text_reward_comment, false);
    // The pointers go first, since the rows they point to are destroyed right below.
    rewards.clear();
    if (reward_area) {
        // From last to first, so the remaining indices stay right even if a child leaves the list
        // at once.
        for (size_t i = reward_area->ChildCount(); i > 0; --i) platform::Destroy(reward_area->Child(i - 1));
    }
    if (!classUp) return;
    const bool none = classUp->classType == GpClassUp::S || !reward_area || !template_reward.Valid();
    SetShown(reward_none, none);
    SetShown(reward_area, !none);
    if (none) return;
    SetText(text_reward_title, "次のクラスアップで貰える報酬です！");
    for (const GpClassUp::GpReward& reward : classUp->rewardList) {
        auto* row = platform::Instantiate<Result_gp_reward>(template_reward, reward_area);
        // If a row can't be made, the whole area gives way to the "none" label. Rows made before
        // it stay in rewards.
        if (!row) {
            SetShown(reward_none, true);
            SetShown(reward_area, false);
            return;
        }
        row->Init(reward);
        rewards.push_back(row);
    }
}

void Result_gp::OnOK() {
    if (isFinished) return;
    // Set before the callback, so a second tap or a call from inside the callback can't finish the
    // screen twice.
    isFinished = true;
    AudioManager::PlayButtonSE();
    if (onFinish) onFinish();
}

void Result_gp::OnUseItem() {
    if (!isFinished) AudioManager::PlayButtonSE();
}

void Result_gp::OnMoveToExchange() {
    if (!isFinished) AudioManager::PlayButtonSE();
}

void Result_gp::PlaySound(const SoundClip& sound) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && sound.clip) audio->PlaySE(sound.clip, sound.loop, sound.volume, 0);
}

}  // namespace morvane
