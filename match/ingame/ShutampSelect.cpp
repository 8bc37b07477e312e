/*
 * Hands taps on the item buttons to the callbacks given to Init, and swaps the stamp and
 * glow-stick rows with timed routines. Init has to come first, since it fills the slots and stores
 * the callbacks. Two separate locks pace the input: disableTimer, counted down in OnFrame, holds
 * back stamps after each one sent, and isBusy holds back the mode button while the rows change.
 * The flags for the help bubbles live in GameData, so they outlast the panel.
 */
#include "match/ingame/ShutampSelect.h"

#include "core/GameData.h"
#include "match/ingame/CyalumeSelectItem.h"
#include "match/ingame/ShutampSelectItem.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void ShutampSelect::Init(const std::vector<int>& shutampDeck, const std::vector<CyalumeInfo>& cyalumeDeck,
                         OnSelectShutamp onSelect, OnSwitchCyalume onSwitch, OnShakeCyalume onShake,
                         bool freeUseCyarume) {
    onSelectShutamp = std::move(onSelect);
    onSwitchCyalume = std::move(onSwitch);
    onShakeCyalume = std::move(onShake);
    bFreeUseCyarume = freeUseCyarume;
    disableTimer = 0;
    mode = Mode::SHUTAMP;
    // The items keep these callbacks, so each looks the panel up again and does nothing once it is
    // gone.
    platform::Ref<ShutampSelect> self = RefAs<ShutampSelect>();
    for (size_t i = 0; i < ShutampSelectItems.size(); ++i) {
        ShutampSelectItem* item = ShutampSelectItems[i];
        // Slots past the end of the deck get id 0, which hides them and also clears any stamp left
        // from an earlier Init.
        if (i >= shutampDeck.size()) {
            item->Init(0, {});
            continue;
        }
        item->Init(shutampDeck[i], [self](int id) {
            if (ShutampSelect* me = self.Get()) me->OnActionTapShutamp(id);
        });
    }
    // disableTimer was just set to 0, and OnFrame does nothing at 0, so stamps still disabled from
    // before would stay so without this.
    EnableItems(true);
    // Covers the slots past the end of the deck, which the next loop does not reach. The qualified
    // name calls the scene object's own SetActive.
    for (CyalumeSelectItem* item : CyalumeSelectItems) item->platform::SceneObject::SetActive(false);
    for (size_t i = 0; i < cyalumeDeck.size() && i < CyalumeSelectItems.size(); ++i) {
        CyalumeSelectItem* item = CyalumeSelectItems[i];
        item->Init(
            static_cast<int>(i), cyalumeDeck[i],
            [self](int index, int id, bool on) {
                if (ShutampSelect* me = self.Get()) me->OnActionSwitchCyalume(index, id, on);
            },
            [self](int index, int id) {
                if (ShutampSelect* me = self.Get()) me->OnActionShakeCyalume(index, id);
            },
            freeUseCyarume);
        item->platform::SceneObject::SetActive(false);  // the panel opens on the stamps
    }
    if (helpSyalume1) helpSyalume1->SetActive(GameData::Instance().dispCyalumeHelp1);
    if (helpSyalume2) helpSyalume2->SetActive(false);
}

void ShutampSelect::OnFrame() {
    if (disableTimer <= 0) return;
    const platform::Runtime* runtime = GetRuntime();
    disableTimer -= runtime ? runtime->DeltaTime() : 0;
    // The early return above skips a timer already at 0, so the items are enabled once per wait
    // and not on every frame.
    if (disableTimer <= 0) {
        disableTimer = 0;
        EnableItems(true);
    }
}

void ShutampSelect::EnableItems(bool b) {
    for (ShutampSelectItem* item : ShutampSelectItems) item->SetEnable(b);
}

// Counts are matched by position, so the deck must keep the order given to Init. Entries beyond
// the last slot are ignored.
void ShutampSelect::OnUpdateInfo(const std::vector<CyalumeInfo>& cyalumeDeck) {
    for (size_t i = 0; i < cyalumeDeck.size() && i < CyalumeSelectItems.size(); ++i)
        CyalumeSelectItems[i]->UpdateCount(cyalumeDeck[i].cyalumeCnt);
}

void ShutampSelect::OnActionTapShutamp(int shutampId) {
    // Guards the interval in its own right, so a second tap is dropped even if it arrives from
    // another button.
    if (disableTimer > 0) return;
    AudioManager::PlayButtonSE();
    disableTimer = kStampInterval;
    EnableItems(false);
    if (onSelectShutamp) onSelectShutamp(shutampId);
}

void ShutampSelect::OnButtonMode() {
    // A swap lasts 0.1 + 0.2 = 0.3 seconds; a press during it is ignored, so two routines never
    // move the rows at once.
    if (isBusy) return;
    AudioManager::PlayButtonSE();
    StartRoutine(mode == Mode::SHUTAMP ? ChangeToCyalume() : ChangeToShutamp());
}

platform::Routine ShutampSelect::ChangeToCyalume() {
    mode = Mode::CYALUME;
    isBusy = true;
    for (ShutampSelectItem* item : ShutampSelectItems) item->Out();
    // The old row gets a moment to leave before the new one comes in at the same place.
    co_await platform::Wait(0.1f);
    for (CyalumeSelectItem* item : CyalumeSelectItems) item->In();
    GameData& data = GameData::Instance();
    // Opening the glow sticks once is enough to retire the first bubble: Init reads this flag when
    // it decides whether to show it.
    data.dispCyalumeHelp1 = false;
    if (helpSyalume1) helpSyalume1->SetActive(false);
    co_await platform::Wait(0.2f);
    if (helpSyalume2) {
        helpSyalume2->SetActive(false);
        // The bubble ends at the last stick that can be used.
        for (CyalumeSelectItem* item : CyalumeSelectItems) {
            // A stick counts as usable when its slot is filled and it is either free or has some
            // left.
            if (!data.dispCyalumeHelp2 || item->cyalumeId == 0 || (!item->free && item->cyalumeCnt <= 0))
                continue;
            // Only x is taken from the stick, so the bubble keeps its height. With slots 0 and 2
            // usable it moves twice and ends over slot 2; with none usable it stays hidden.
            platform::Vec3 at = helpSyalume2->LocalTransform().position;
            at.x = item->LocalTransform().position.x;
            helpSyalume2->SetLocalPosition(at);
            helpSyalume2->SetActive(true);
        }
    }
    isBusy = false;
}

platform::Routine ShutampSelect::ChangeToShutamp() {
    mode = Mode::SHUTAMP;
    isBusy = true;
    for (CyalumeSelectItem* item : CyalumeSelectItems) item->Out();
    co_await platform::Wait(0.1f);
    for (ShutampSelectItem* item : ShutampSelectItems) item->In();
    // Both bubbles belong to the glow sticks, so neither stays up over the stamp row.
    if (helpSyalume1) helpSyalume1->SetActive(false);
    if (helpSyalume2) helpSyalume2->SetActive(false);
    co_await platform::Wait(0.2f);
    isBusy = false;
}

void ShutampSelect::OnActionSwitchCyalume(int index, int, bool on) {
    // Switching any stick shows the player has learnt the gesture, so ChangeToCyalume no longer
    // brings the second bubble back while this flag is off.
    GameData::Instance().dispCyalumeHelp2 = false;
    if (helpSyalume2) helpSyalume2->SetActive(false);
    if (onSwitchCyalume) onSwitchCyalume(index, on);
}

void ShutampSelect::OnActionShakeCyalume(int, int) {
    if (onShakeCyalume) onShakeCyalume();
}

}  // namespace morvane
