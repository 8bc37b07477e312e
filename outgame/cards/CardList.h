#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/MstIdolMemberList.h"
#include "outgame/cards/CardListBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Toggle.h"

namespace morvane {

// The member card list: every card of one member, owned or not, under the member's profile. The
// owned-only switch hides the cards the player does not own; a card tap opens its information with
// the deck buttons, and closing clears the member's new marks.
class CardList : public CardListBase {
public:
    using OnFinish = std::function<void()>;

    struct CardListMemberInfo {
        static constexpr int voiceId = 156;
        platform::SceneObject* node = nullptr;
        platform::Template profileTemplate;
        std::shared_ptr<platform::AudioClip> voice;
        std::string bundleName;
    };

    using CardListBase::CardListBase;

    CardListMemberInfo cardListMemberInfo;
    platform::Toggle* tglFilter = nullptr;
    std::vector<int> narrowDownOthers;
    std::optional<MstIdolMember> mstIdolMember;
    std::vector<MstIdolCard> mstIdolCards;
    bool hasNew = false;
    OnFinish onFinish;

    void ShowCardList(const MstIdolMember& member, int userCnt, int mstCnt,
                      const std::shared_ptr<morvane::userIdolCardList>& cards, OnFinish finish);
    void OnFilter(bool on);
    void OnClose() override;

protected:
    void OnDestroyed() override;
    const MstIdolCard* MasterOf(const userIdolCard& card) const override;
    int Displayed(std::vector<userIdolCard>& shown) const override;
    bool OpenNarrowDown() override;
    void OnSelectCardItem(const userIdolCard& card) override;

private:
    void SetMemberInfo(const MstIdolMember& member);
};

}  // namespace morvane
