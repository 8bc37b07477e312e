/*
 * Plays the result of received cards: a row per card runs its experience bar through the gained
 * levels, then the evolutions are presented in row order, and close is offered last. CardGet::Show
 * builds the rows and starts Reveal, while SetCardData starts a routine of its own in a row that
 * has levels. The two sides meet in plain flags: a row holds isBusy until its bar has ended,
 * OnSkip raises forceSkip for the row to consume, and the evolution popup's callback raises
 * evolved_ to let Reveal go on. The entry list is kept as a member because OnDestroyed releases
 * the cached pictures from it.
 */
#include "outgame/cards/CardGet.h"

#include <algorithm>

#include "data/MasterData.h"
#include "outgame/cards/CardInformation.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/popup/CardEvolution.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

// Seconds before a bar starts, after a new level is drawn, and between the full run and the row
// reporting itself idle.
constexpr float kFirstWait = 0.5f;
constexpr float kLevelWait = 0.5f;
constexpr float kLastWait = 0.1f;

const MstIdolCard* FindCard(int cardId) {
    const auto& cards = MasterData::Instance().mstIdolCardList;
    return cards ? cards->FindByCardId(cardId) : nullptr;
}

void Shown(platform::SceneObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

// A bar step that crosses a segment in about eight frames.
float Step(float distance) {
    // The floor of 1 keeps a zero or tiny distance moving, so a segment always ends. A distance of
    // 150 gives 20 a frame, done in 8 frames; a distance of 3 gives 1 a frame.
    return std::max(1.0f, distance / 15 * 2);
}

}  // namespace

// --- CardGetItem ---

void CardGetItem::SetCardData(const cardLevelUpInfo& entry, OnSelect select) {
    // Resets the row, draws record 0 and starts the bar towards record 1. idolCard is filled from
    // the last record, so a tap during the run already hands over the final level, not the one the
    // bar is at.
    info = entry;
    onSelect = std::move(select);
    levelUpInfoIndex = 0;
    level = 0;
    sp = exp_cur = exp_next = 0;
    exp_max = 1;
    // isBusy must be false here, since no routine is started that would clear it and Reveal waits
    // for every row. The hidden row is also passed over by OpenEvolution.
    if (Records() == 0) {
        // Nothing to show of a card without its levels.
        isBusy = false;
        SetActive(false);
        return;
    }
    const auto& levels = *info->cardLevelUpList;
    level = levels[0].level;
    sp = levels[0].suicidePctg;
    exp_cur = exp_next = static_cast<float>(levels[0].exp);
    exp_max = static_cast<float>(levels[0].maxExp);
    // The index names the record whose experience is the current target. With a single record the
    // target stays equal to the start, so the routine leaves its loop on the first step without a
    // level-up.
    levelUpInfoIndex = 1;
    if (levels.size() > 1) exp_next = static_cast<float>(levels[1].exp);
    exp_add = Step(exp_next - exp_cur);
    UpdateObjects();
    if (const MstIdolCard* record = FindCard(entry.cardId)) {
        mst = *record;
        if (instanceCard) {
            // The picture's callback holds a reference that can be checked, not a bare pointer, so
            // a tap arriving after the row is gone does nothing.
            const platform::Ref<CardGetItem> self = RefAs<CardGetItem>();
            instanceCard->SetCardData(
                record,
                [self](const MstIdolCard* card) {
                    if (CardGetItem* row = self.Get()) row->OnShowInformation(card);
                },
                nullptr, nullptr, false);
        }
    }
    const cardLevelUpInfo::CardLevelUp& last = levels.back();
    idolCard = userIdolCard();
    idolCard.cardId = entry.cardId;
    idolCard.isNew = entry.isNew;
    idolCard.level = last.level;
    idolCard.exp = last.exp;
    idolCard.suicidePctg = last.suicidePctg;
    idolCard.boostStatus = last.boostStatus;
    Shown(goNew, entry.isNew);
    Shown(goLevelUp, false);
    isBusy = true;
    forceSkip = false;
    SetActive(true);
    StartRoutine(Run());
}

// Advances the bar once a frame. When a segment is full the next record is loaded and its bar
// starts at 0; past the last record the loop ends.
platform::Routine CardGetItem::Run() {
    co_await platform::Wait(kFirstWait);
    while (true) {
        const size_t count = Records();
        if (forceSkip) {
            forceSkip = false;
            // Jumps to the record before the last and treats its segment as done, so the code
            // below loads the last record at once. With 5 records and index 1, the index becomes
            // 3, then 4, and one level-up is played. With 3 records 1 < 1 fails and nothing is
            // cut. The test for count >= 2 keeps the unsigned subtraction from wrapping.
            if (count >= 2 && levelUpInfoIndex < count - 2) {
                levelUpInfoIndex = count - 2;
                exp_cur = exp_next;
            }
        }
        exp_cur += exp_add;
        if (exp_cur < exp_next) {
            UpdateObjects();
            co_await platform::NextFrame();
            continue;
        }
        // The step may overshoot, so the value is set to the exact target before it is drawn.
        exp_cur = exp_next;
        ++levelUpInfoIndex;
        if (levelUpInfoIndex >= Records()) break;
        const cardLevelUpInfo::CardLevelUp& next = (*info->cardLevelUpList)[levelUpInfoIndex];
        level = next.level;
        sp = next.suicidePctg;
        exp_cur = 0;
        exp_next = static_cast<float>(next.exp);
        exp_max = static_cast<float>(next.maxExp);
        exp_add = Step(exp_next);
        // Draws the new level with an empty bar before the pause, so the pause shows the level
        // just reached.
        UpdateObjects();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE("SFX_17");
        // The mark may still be on from the level before; switching it off first gives every
        // level-up a fresh activation.
        Shown(goLevelUp, false);
        Shown(goLevelUp, true);
        co_await platform::Wait(kLevelWait);
    }
    UpdateObjects();
    co_await platform::Wait(kLastWait);
    Shown(goLevelUp, false);
    // Cleared after the last wait, because Reveal takes it as the sign that evolutions may begin.
    isBusy = false;
}

void CardGetItem::UpdateObjects() {
    // A level without a maximum shows a full bar and avoids a division by zero.
    if (imgExp) imgExp->SetFillAmount(exp_max > 0 ? exp_cur / exp_max : 1);
    if (sp_num) sp_num->SetText(platform::Format("{0}", sp) + "％");
    const bool capped = level >= MAX_CARD_LEVEL;
    Shown(lv_max, capped);
    Shown(lv_num, !capped);
    Shown(lv_txt, !capped);
    if (!capped && lv_num) lv_num->SetText(platform::Format("{0} / {1}", level, MAX_CARD_LEVEL));
}

// Turns the row into the evolved card. idolCard is rebuilt as well, so a later tap opens the
// information of the evolved card. Does nothing for an entry without an evolution.
void CardGetItem::Evolution() {
    if (!info || !info->evolveCardInfo) return;
    const cardLevelUpInfo::EvolveCardInfo& evolved = *info->evolveCardInfo;
    level = evolved.level;
    exp_cur = static_cast<float>(evolved.exp);
    exp_max = static_cast<float>(evolved.maxExp);
    sp = evolved.suicidePctg;
    UpdateObjects();
    if (const MstIdolCard* record = FindCard(evolved.cardId)) {
        mst = *record;
        if (instanceCard) instanceCard->ChangeCardImage(evolved.cardId, record, false);
    }
    idolCard = userIdolCard();
    idolCard.cardId = evolved.cardId;
    idolCard.level = evolved.level;
    idolCard.exp = evolved.exp;
    idolCard.suicidePctg = evolved.suicidePctg;
    idolCard.isNew = evolved.isNew;
    idolCard.boostStatus = evolved.boostStatus;
    Shown(goNew, evolved.isNew);
    Shown(goLevelUp, false);
}

void CardGetItem::OnShowInformation(const MstIdolCard* card) {
    // The picture stays bound to the card drawn; after an evolution it shows the evolved one.
    if (!card || !info || (card->cardId != info->cardId && card->cardId != idolCard.cardId) || !onSelect)
        return;
    AudioManager::PlayButtonSE();
    onSelect(idolCard);
}

// --- CardGet ---

void CardGet::Show(const morvane::cardLevelUpInfoList& list, std::function<void()> finish) {
    // Copied because the popup outlives this call and OnDestroyed walks the same entries.
    cardLevelUpInfoList = list;
    onFinish = std::move(finish);
    isFinisehd = isSkiped = hasEvolution = false;
    // Without a place or a template for rows the caller is answered at once. The flag is set
    // first, so a later OnClose cannot answer a second time.
    if (!content || !itemTemplate.Valid()) {
        isFinisehd = true;
        if (onFinish) onFinish();
        return;
    }
    const platform::Ref<CardGet> self = RefAs<CardGet>();
    for (const cardLevelUpInfo& entry : cardLevelUpInfoList) {
        auto* row = platform::Instantiate<CardGetItem>(itemTemplate, content);
        if (!row) continue;
        if (rowPitch > 0) {
            // The row is not yet in the list, so its size is this row's index: at a pitch of 245
            // the third row sits at 490 and the content grows to 735.
            row->Rect() = Kit::Top(row->Rect().sizeDelta.y, rowPitch * static_cast<float>(cards.size()));
            content->Rect().sizeDelta.y = rowPitch * static_cast<float>(cards.size() + 1);
        }
        row->SetCardData(entry, [self](const userIdolCard& card) {
            if (CardGet* popup = self.Get()) popup->ShowCardInfo(card);
        });
        cards.push_back(row);
    }
    for (const cardLevelUpInfo& entry : cardLevelUpInfoList) {
        if (!entry.evolveCardInfo || entry.evolveCardInfo->cardId == 0) continue;
        hasEvolution = true;
        // Loaded ahead while the bars play: the middle size of both cards, and the small size of
        // the evolved one.
        Common_Card::CacheCardImage(entry.cardId, Common_Card_Base::card_middle);
        Common_Card::CacheCardImage(entry.evolveCardInfo->cardId, Common_Card_Base::card_middle);
        Common_Card::CacheCardImage(entry.evolveCardInfo->cardId, Common_Card_Base::card_small);
    }
    Shown(btn_close, false);
    Shown(masking, true);
    StartRoutine(Reveal());
}

bool CardGet::AnyBusy() const {
    return std::any_of(cards.begin(), cards.end(), [](const CardGetItem* row) { return row->isBusy; });
}

platform::Routine CardGet::Reveal() {
    co_await platform::Wait(0.2f);
    while (AnyBusy()) co_await platform::NextFrame();
    if (hasEvolution) {
        co_await platform::Wait(0.5f);
        for (revealIndex_ = 0; revealIndex_ < cards.size(); ++revealIndex_) {
            if (!OpenEvolution(revealIndex_)) continue;
            co_await platform::Wait(0.2f);
            // If the presentation vanished during the wait, the row is skipped; waiting for
            // evolved_ would then never end.
            if (!PlayEvolution(revealIndex_)) continue;
            while (!evolved_) co_await platform::NextFrame();
        }
    }
    Shown(masking, false);
    Shown(btn_close, true);
}

bool CardGet::OpenEvolution(size_t index) {
    const CardGetItem* row = cards[index];
    if (!row->ActiveSelf() || !row->info || !row->info->evolveCardInfo) return false;
    MenuPopup* popups = MenuPopup::Instance();
    auto* popup = popups ? platform::Instantiate<CardEvolution>(evolutionTemplate, popups) : nullptr;
    if (!popup) return false;
    cardEvolution = popup->RefAs<CardEvolution>();
    return true;
}

bool CardGet::PlayEvolution(size_t index) {
    CardEvolution* popup = cardEvolution.Get();
    if (!popup) return false;
    CardGetItem* row = cards[index];
    // Cleared before Show, so that a callback arriving during that call is not overwritten.
    evolved_ = false;
    const platform::Ref<CardGet> self = RefAs<CardGet>();
    const platform::Ref<CardGetItem> evolving = row->RefAs<CardGetItem>();
    popup->Show(row->info->cardId, row->info->evolveCardInfo->cardId, [self, evolving] {
        CardGet* owner = self.Get();
        if (!owner) return;
        platform::Destroy(owner->cardEvolution.Get());
        owner->cardEvolution = {};
        if (CardGetItem* turned = evolving.Get()) turned->Evolution();
        // Raised last: Reveal must not open the next evolution before this popup is gone and the
        // row shows its new card.
        owner->evolved_ = true;
    });
    return true;
}

void CardGet::OnSkip() {
    if (isSkiped) return;
    isSkiped = true;
    AudioManager::PlayButtonSE();
    // A row whose bar has ended no longer reads the flag, and the evolutions are still played in
    // full.
    for (CardGetItem* row : cards) row->forceSkip = true;
}

void CardGet::OnClose() {
    if (isFinisehd) return;
    isFinisehd = true;
    AudioManager::PlayButtonSE();
    if (onFinish) onFinish();
}

void CardGet::ShowCardInfo(const userIdolCard& card) {
    MenuPopup* popups = MenuPopup::Instance();
    // Without lock buttons; its deck buttons (while the collection's edited decks exist) only close it.
    if (auto* info = popups ? popups->AddChild<CardInformation>(informationTemplate, false) : nullptr)
        info->Show(card, false);
}

void CardGet::OnDestroyed() {
    // This popup was created under MenuPopup and not under this object, so it has to be destroyed
    // by hand.
    platform::Destroy(cardEvolution.Get());
    for (const cardLevelUpInfo& entry : cardLevelUpInfoList) {
        Common_Card::UncacheCardImage(entry.cardId, Common_Card_Base::card_small);
        if (!entry.evolveCardInfo || entry.evolveCardInfo->cardId == 0) continue;
        Common_Card::UncacheCardImage(entry.cardId, Common_Card_Base::card_middle);
        Common_Card::UncacheCardImage(entry.evolveCardInfo->cardId, Common_Card_Base::card_middle);
        Common_Card::UncacheCardImage(entry.evolveCardInfo->cardId, Common_Card_Base::card_small);
    }
}

}  // namespace morvane
