/*
 * Fills one popup from either of two entry points, which share the mid panel node and the stored
 * close callback. The campaign path picks a layout by step count and fills its slots at once. The
 * birthday path runs the banner download and the card setup side by side, and the card's callback
 * then reveals the birthday node and requests the voice. The bundle name that arrives with the
 * clip is the state to watch: it is released before being replaced, on closing and on destruction.
 */
#include "outgame/events/SpeclalLoginBonus.h"

#include <algorithm>

#include "data/MasterData.h"
#include "outgame/events/BirthdayBonusItem.h"
#include "outgame/events/LoginBonusItem.h"
#include "outgame/events/NodeHelpers.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/AdAreaBase.h"

namespace morvane {

// Zero to two steps use bonus1, exactly three bonus2, four or five bonus3, and six or more bonus4.
SpeclalLoginBonus::BonusLayout& SpeclalLoginBonus::LayoutFor(size_t steps) {
    if (steps < 3) return bonus1;
    if (steps == 3) return bonus2;
    if (steps <= 5) return bonus3;
    return bonus4;
}

void SpeclalLoginBonus::ShowSpeclalLoginBonus(const userSpecialLoginBonus& bonus,
                                              std::function<void()> onOk) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(kVoiceId);
    onOK = std::move(onOk);
    // A missing list becomes an empty one, so it ends in bonus1 with its frames shown and no slot
    // filled.
    const std::vector<userSpecialLoginBonus::Bonus> steps =
        bonus.bonusList.value_or(std::vector<userSpecialLoginBonus::Bonus>{});
    ShowBonusPanel(LayoutFor(steps.size()), steps);
}

void SpeclalLoginBonus::ShowBonusPanel(BonusLayout& layout,
                                       const std::vector<userSpecialLoginBonus::Bonus>& steps) {
    ShowNode(goLayoutUnit, true);
    ShowNode(goMessage, true);
    // The limit matches LayoutFor: the middle panel appears exactly when bonus4 is chosen, from
    // six steps on.
    ShowNode(goPanelMid, steps.size() > 5);
    for (platform::SceneObject* frame : layout.layouts) ShowNode(frame, true);
    // A campaign longer than its layout shows the steps the layout has slots for.
    const size_t shown = std::min(steps.size(), layout.items.size());
    for (size_t i = 0; i < shown; ++i) {
        SpeclalLoginBonusItem* slot = layout.items[i];
        if (!slot) continue;
        slot->SetActive(true);
        // The two flags derive from loginType: 0 gives false and false, 1 gives true and false, 2
        // gives true and true.
        slot->SetData(steps[i], steps[i].loginType != 0, steps[i].loginType == 2);
    }
}

void SpeclalLoginBonus::ShowBirthDayLoginBonus(const userBirthdayLoginBonus& bonus,
                                               std::function<void()> onOk) {
    onOK = std::move(onOk);
    ShowNode(goPanelMid, true);
    if (!bonus.imageUrl.empty()) StartRoutine(DownloadImage(bonus.imageUrl));
    if (birthdayItem) {
        birthdayItem->SetData(bonus, platform::Guard(RefAs<SpeclalLoginBonus>(), [](SpeclalLoginBonus& self) {
                                  self.OnLoadBirthdayCard();
                              }));
    }
}

// The url is taken by value because the coroutine outlives the call; a reference could dangle
// after the first co_await.
platform::Routine SpeclalLoginBonus::DownloadImage(std::string url) {
    std::shared_ptr<AdAreaBase::PictureRequest> request = AdAreaBase::GetPicture(url);
    // The request is advanced one step per frame until done, so the wait doesn't block the frame.
    while (request && !request->done) {
        if (request->step) request->step();
        co_await platform::NextFrame();
    }
    // A failed download leaves the banner empty.
    if (request && request->texture && birthdayItem) birthdayItem->SetTextuer(request->texture);
}

void SpeclalLoginBonus::OnLoadBirthdayCard() {
    const auto& cards = MasterData::Instance().mstIdolCardList;
    const MstIdolCard* card =
        cards && birthdayItem ? cards->FindByCardId(birthdayItem->bonus.cardId) : nullptr;
    if (card) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->LoadMemberVoiceOnce(
                card->memberId, kBirthdayVoiceId, MemberVoiceSet::outGame, RefAs<platform::SceneObject>(),
                platform::Guard(RefAs<SpeclalLoginBonus>(),
                                [](SpeclalLoginBonus& self, auto clip, std::string bundle) {
                                    // The bundle held so far is released before its name is
                                    // overwritten, since the name is the only handle for giving it
                                    // back.
                                    AudioManager::UnloadMemberVoiceOnce(self.assetBundleName);
                                    self.assetBundleName = std::move(bundle);
                                    if (AudioManager* player = AudioManager::Instance())
                                        player->PlayVoice(clip, false, 1, 0);
                                }));
        }
    }
    // Runs even when no card is found, and doesn't wait for the voice to load.
    ShowNode(goBirthDay, true);
}

void SpeclalLoginBonus::OnClose() {
    if (!assetBundleName.empty()) AudioManager::UnloadMemberVoiceOnce(assetBundleName);
    // Clearing the name keeps OnDestroyed from releasing the same bundle a second time.
    assetBundleName.clear();
    AudioManager::PlayButtonSE();
    Close();
    if (onOK) onOK();
}

void SpeclalLoginBonus::OnDestroyed() {
    // Closed some other way (the scene leaving): the held line still goes back.
    if (!assetBundleName.empty()) AudioManager::UnloadMemberVoiceOnce(assetBundleName);
    assetBundleName.clear();
}

}  // namespace morvane
