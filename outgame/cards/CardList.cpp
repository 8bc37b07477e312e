/*
 * Shows one member's cards under the member's profile and voice. ShowCardList gathers the member's
 * master records and the new marks before it opens the list through the base class, which calls
 * back into the overrides here. The owned-only switch is read in Displayed, so a change of the
 * switch just rebuilds the list. OnClose sends the request that clears the new marks when there
 * are some, and otherwise closes at once.
 */
#include "outgame/cards/CardList.h"

#include "core/Client.h"
#include "data/MasterData.h"
#include "outgame/cards/CardsRequest.h"
#include "outgame/cards/CollectionNarrowDown.h"
#include "outgame/entry/TitleScene.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/Common_MemberInfo.h"

namespace morvane {

// The state is reset and refilled before Open, so that MasterOf and Displayed work on this
// member's data from the start. Without master data mstIdolCards stays empty and MasterOf finds
// nothing.
void CardList::ShowCardList(const MstIdolMember& member, int userCnt, int mstCnt,
                            const std::shared_ptr<morvane::userIdolCardList>& cards, OnFinish finish) {
    narrowDownOthers.clear();
    mstIdolMember = member;
    onFinish = std::move(finish);
    hasNew = false;
    mstIdolCards.clear();
    if (cards) {
        // One new card is enough to set the flag, which later decides whether OnClose contacts the
        // server.
        for (const userIdolCard& card : *cards) hasNew = hasNew || card.isNew;
    }
    if (const MstIdolCardList* master = MasterData::Instance().mstIdolCardList.get()) {
        for (const MstIdolCard& card : *master) {
            if (card.memberId == member.memberId) mstIdolCards.push_back(card);
        }
    }
    SetMemberInfo(member);
    if (tglFilter) {
        // The switch starts in the owned-only position. Setting it silently keeps OnFilter from
        // playing its sound and rebuilding a list that is not open yet.
        tglFilter->SetIsOnWithoutNotify(true);
        tglFilter->onValueChanged.AddListener(
            platform::Guard(RefAs<CardList>(), [](CardList& self, bool on) { self.OnFilter(on); }));
    }
    Open(userCnt, mstCnt, cards, false);
}

void CardList::SetMemberInfo(const MstIdolMember& member) {
    if (AudioManager* audio = AudioManager::Instance()) {
        // The clip arrives through a callback, so a tap on the profile before then plays nothing.
        // The bundle name is kept because OnDestroyed needs it to unload the voice.
        audio->LoadMemberVoiceOnce(
            member.memberId, CardListMemberInfo::voiceId, MemberVoiceSet::outGame, RefAs<SceneObject>(),
            [ref = RefAs<CardList>()](std::shared_ptr<platform::AudioClip> clip, std::string bundleName) {
                ref->cardListMemberInfo.voice = std::move(clip);
                ref->cardListMemberInfo.bundleName = std::move(bundleName);
            });
    }
    CardListMemberInfo& info = cardListMemberInfo;
    if (!info.node) return;
    if (auto* profile = platform::Instantiate<Common_MemberInfo>(info.profileTemplate, info.node)) {
        // The flag is copied for the tap callback, which may run long after the member reference
        // has gone. A graduated member's profile stays silent when tapped.
        const bool graduated = member.isGraduate;
        profile->SetMemberInfoData(
            member,
            platform::Guard(RefAs<CardList>(),
                            [graduated](CardList& self) {
                                AudioManager* audio = AudioManager::Instance();
                                if (graduated || !audio || !self.cardListMemberInfo.voice) return;
                                audio->PlayVoice(self.cardListMemberInfo.voice, false, 1, 0);
                            }),
            nullptr);
    }
    info.node->SetActive(true);
}

// The result points into mstIdolCards and is valid until ShowCardList refills that list.
const MstIdolCard* CardList::MasterOf(const userIdolCard& card) const {
    for (const MstIdolCard& master : mstIdolCards) {
        if (master.cardId == card.cardId) return &master;
    }
    return nullptr;
}

// Returns how many of the cards are owned, which can be less than the number shown. With the
// switch off, five cards of which two have serial number 0 are all shown, but the result is 3. A
// layout without the switch behaves as owned-only.
int CardList::Displayed(std::vector<userIdolCard>& shown) const {
    const bool ownedOnly = !tglFilter || tglFilter->IsOn();
    if (ownedOnly) {
        const int have = CardListBase::Displayed(shown);
        if (nothing) nothing->SetActive(have == 0);
        return have;
    }
    // The "nothing" notice belongs to the owned-only view; the full view also lists unowned cards,
    // so the notice is hidden.
    if (nothing) nothing->SetActive(false);
    shown = userIdolCards;
    int have = 0;
    for (const userIdolCard& card : shown) have += card.cardSerialNo != 0;
    return have;
}

// The argument is ignored because Displayed reads the switch itself when the list is rebuilt.
void CardList::OnFilter(bool) {
    AudioManager::PlayButtonSE();
    SelectCard();
}

bool CardList::OpenNarrowDown() {
    auto* panel = platform::Instantiate<CollectionNarrowDownRarity>(narrowDownPanel, this);
    if (!panel) return false;
    panel->ShowCollectionNarrowDownRarity(
        SortLabel(), userIdolCardList.get(), narrowDownRarities, narrowDownOthers,
        platform::Guard(RefAs<CardList>(), [](CardList& self, const std::vector<userIdolCard>* cards,
                                              const std::vector<int>* tiers, const std::vector<int>* others) {
            // Null cards mean that no new choice was made, so the stored filters stay. With cards
            // present, a missing filter list means that filter is now empty. TakeNarrowed is told
            // in both cases.
            if (cards) {
                self.narrowDownRarities = tiers ? *tiers : std::vector<int>();
                self.narrowDownOthers = others ? *others : std::vector<int>();
            }
            self.TakeNarrowed(cards);
        }));
    return true;
}

void CardList::OnSelectCardItem(const userIdolCard& card) {
    // Opened from here, the card may be removed from the deck, there is no slot index (-1), and no
    // change needs to be reported back.
    OpenDeckInformation(card, false, -1, nullptr);
}

void CardList::OnClose() {
    // The flag stays set while the request is running, so a second tap can neither send it again
    // nor finish twice.
    if (closing_) return;
    closing_ = true;
    AudioManager::PlayButtonSE();
    if (AudioManager* audio = AudioManager::Instance(); audio && cardListMemberInfo.voice)
        audio->StopVoice(cardListMemberInfo.voice);
    Client* client = Client::Instance();
    const int memberId = mstIdolMember ? mstIdolMember->memberId : 0;
    // The operands run left to right, so the request is made only with new cards and a client at
    // hand. Once it is sent, its callbacks do the closing; if it fails, the list closes without
    // calling onFinish.
    const bool sent = hasNew && client &&
                      CardsRequest::Request(
                          RefAs<SceneObject>(),
                          [client, memberId](auto done) {
                              return client->ResetNewFlg("1", std::to_string(memberId), done);
                          },
                          platform::Guard(RefAs<CardList>(),
                                          [](CardList& self, const std::shared_ptr<Protocol>&) {
                                              // The callback is moved out before Close because
                                              // OnDestroyed clears the field. It runs last, when
                                              // the list has already been told to close.
                                              OnFinish finish = std::move(self.onFinish);
                                              self.Close();
                                              if (finish) finish();
                                          }),
                          platform::Guard(RefAs<CardList>(), [](CardList& self) { self.Close(); }));
    if (sent) return;
    OnFinish finish = std::move(onFinish);
    Close();
    if (finish) finish();
}

// Also covers a list that goes away without OnClose, so the voice is stopped here again before its
// bundle is unloaded.
void CardList::OnDestroyed() {
    if (AudioManager* audio = AudioManager::Instance(); audio && cardListMemberInfo.voice)
        audio->StopVoice(cardListMemberInfo.voice);
    AudioManager::UnloadMemberVoiceOnce(cardListMemberInfo.bundleName);
    if (TitleScene* scene = TitleScene::Instance()) scene->UpdateFooterClick(false);
    onFinish = nullptr;
}

}  // namespace morvane
