#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/MstIdolMemberList.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace morvane {

// One member tile of the favourite-member choice: photo, names and the selection mark.
class OshimenItem : public platform::SceneObject {
public:
    using OnClick = std::function<void(const MstIdolMember& member)>;
    using SceneObject::SceneObject;

    // Scene data.
    platform::Image* imgMember = nullptr;
    platform::Text* txtName = nullptr;
    platform::Text* txtRomajiName = nullptr;
    platform::SceneObject* imgSelect = nullptr;

    MstIdolMember mstIdolMember;
    bool isSelected = false;
    OnClick onClick;

    void SetMemberData(const MstIdolMember& member, OnClick click);
    void SetSelected(bool selected);
    void OnTap();
};

// The popup in which a player without a favourite member ("oshimen") chooses one among the current
// members. A tap on a tile shows that member's profile and greets with the member's voice; the confirm
// button hands the choice to the caller, which sends it.
class Common_MemberInfo;

class OshimenSelect : public AbstractPopup {
public:
    using OnFinish = std::function<void(int memberId)>;
    struct Loading {
        bool image = false;
        bool voice = false;
    };

    // The member voices played on a tap of the profile photo, and the greeting.
    static constexpr int voiceIds[] = {165, 166, 175, 176};
    static constexpr int kGreetingVoice = 170;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data: the parent of the tiles, the tile template, the confirm button, the prompt and the
    // profile panel's template and place.
    platform::SceneObject* content = nullptr;
    platform::Template itemTemplate;
    platform::Button* btnSelect = nullptr;
    platform::SceneObject* msg = nullptr;
    platform::Template memberInfoTemplate;
    platform::SceneObject* nodeMemberInfo = nullptr;
    // The profile panel made from the template.
    Common_MemberInfo* commonMemberInfo = nullptr;

    std::vector<OshimenItem*> oshimenItems;
    // The member now chosen.
    std::optional<MstIdolMember> mstIdolMember;
    OnFinish onFinish;
    bool isFinished = false;
    Loading loading;

    void Show(OnFinish finish);
    void OnSelectMember(const MstIdolMember& member);
    // The tap on the profile photo: one of the member's voiceIds.
    void OnTapMember();
    void OnOK();

private:
    void Initialize();
    // Plays the greeting once the member's voice set holds it.
    platform::Routine Greet();
};

}  // namespace morvane
