#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "data/MstIdolMemberList.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// The profile of one idol member: photo, team icon, name, nickname, birthday, blood type, home town.
class Common_MemberInfo : public platform::SceneObject {
public:
    struct teamSprite {
        std::shared_ptr<platform::Sprite> teamIcon;
    };

    using SceneObject::SceneObject;

    platform::Image* imgMemberPhot = nullptr;
    platform::Image* imgTeamIcon = nullptr;
    platform::Text* txtName = nullptr;
    platform::Text* txtNickName = nullptr;
    platform::Text* txtBirthDay = nullptr;
    platform::Text* txtBloodType = nullptr;
    platform::Text* txtBirthPlace = nullptr;
    // Teams 1, 2 and 3, then the trainee team (99).
    std::array<teamSprite, 4> spTeams{};
    std::optional<MstIdolMember> idol;
    std::function<void()> onTap;
    std::function<void()> onLoad;

    void Init();
    // Binds the member, loads the photo (onLoad runs once it shows) and fills the texts and team icon.
    void SetMemberInfoData(const MstIdolMember& member, std::function<void()> tap,
                           std::function<void()> load);
    void SetMemberInfoDataWithSprite(const MstIdolMember& member, std::shared_ptr<platform::Sprite> photo);
    void OnMemberTap();

    // The profile over its parent: the photo (a tap plays the member's voice) beside the name and the
    // facts.
    static platform::Template Standard();

private:
    void SetMemberInfo(const MstIdolMember& member);
};

}  // namespace morvane
