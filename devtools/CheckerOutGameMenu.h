#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/MstIdolCardList.h"
#include "data/MstIdolMemberList.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Dropdown;
class InputField;
}  // namespace platform

namespace morvane {

class CheckerOutScene;

// The menu of the out-game checker: a member and one of its cards chosen by dropdowns (the scene's card
// picture follows), the member's title line, the card detail and the two card lists of the member, the
// browsers of every icon, title and stamp, a date filter for the lists, and the way to the other scenes.
// It is part of the scene, not a popup of the popup manager; its own popups open on the base layer.
class CheckerOutGameMenu : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    // The date from which the lists show cards: the typed "yyyyMMdd" once accepted, kept as "yyyy/MM/dd".
    struct CardListFilter {
        platform::InputField* input = nullptr;
        std::string txt;

        // (error, message): the message of a refused input, or (false, "") when txt took the date.
        std::pair<bool, std::string> SetFilter();
        void Initialize();
    };

    // The label of a member's option: graduated members in red with "(卒業)" before the name.
    static std::string MemberLabel(const MstIdolMember& member);
    // The card options of a member: each card's name, a repeated name with " : n" (n counting the
    // member's repeats from 0).
    static std::vector<std::pair<std::string, MstIdolCard>> CardOptions(int memberId);

    void Link(CheckerOutScene* scene) { checkerOutScene = scene; }
    void SetMemberList();
    void SetMember(const MstIdolMember& member);
    void IsShowMenu(bool shown) { SetActive(shown); }
    // The card of the card dropdown's option, or null.
    const MstIdolCard* SelectedCard() const;
    const MstIdolMember* SelectedMember() const;

    void OnChangeMember(int value);
    void OnListMemberChange(bool isNext);
    void OnSelectCard();
    void OnChangeCard(bool isNext);
    void OnCardInfo();
    void OnCardList(bool isNormal);
    void ShowList(bool isNormal);
    void OnShowIcon();
    void OnShowSyougou();
    void OnShowSyutamp();
    void OnFilterSet();
    void OnFilterClear();
    void OnTitle();
    void OnInGame();
    void OnVoice();

    // Scene data.
    platform::Dropdown* ddnMember = nullptr;
    platform::Dropdown* ddCard = nullptr;
    platform::Template templateCardList, templateCardInfo, templateIcon, templateSyougou, templateSyutamp;
    CardListFilter filter;
    CheckerOutScene* checkerOutScene = nullptr;

    // Option label to record, in option order.
    std::vector<std::pair<std::string, MstIdolMember>> dicMembers;
    std::vector<std::pair<std::string, MstIdolCard>> dicCards;

protected:
    void OnCreate() override;

private:
    void SetCardList(const MstIdolMember& member);
    static void PlayTitleVoice(int memberId);
    static void Load(const std::string& scene);
};

}  // namespace morvane
