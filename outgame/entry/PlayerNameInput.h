#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

namespace morvane {

// The popup in which a new player types a player name, beside the profile of one member picked at
// random. The caller sends the name; the popup checks its length and keeps characters outside the basic
// multilingual plane out of the field while the player types.
class PlayerNameInput : public AbstractPopup {
public:
    using OnFinish = std::function<void(const std::string& name)>;
    enum team : int { TEAM_SORA = 1, TEAM_UMI = 2, TEAM_HOSHI = 3 };
    struct TargetMember {
        int id = 0;
        std::string name;
        std::string nickName;
        std::string birthDay;
        std::string bloodType;
        std::string birthPlace;
        team teamType = TEAM_SORA;
    };

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    std::vector<TargetMember> targetMembers;
    platform::InputField* input = nullptr;
    platform::Button* btnOk = nullptr;
    // The profile shown beside the field.
    platform::Text* txtMemberName = nullptr;
    platform::Text* txtMemberProfile = nullptr;

    OnFinish onFinish;
    bool isFinished = false;
    // The index of the profile shown, -1 before Show.
    int shownMember = -1;

    void Show(const std::string& name, OnFinish finish);
    void OnOK();

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace morvane
