#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/MstIdolMemberList.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Dropdown;
}  // namespace platform

namespace morvane {

class CheckerMahjongScene;

// The menu of the in-game checker: the member whose effects are shown (graduated members are not
// listed), its introduction, the cut-ins by number, and the way to the other scenes.
class CheckerInGameMahjongMenu : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Initialize(CheckerMahjongScene* scene);
    void SetMemberList();
    const MstIdolMember* SelectedMember() const;

    void OnChangeMember(int value);
    void OnListMemberChange(bool isNext);
    void OnHonnin();
    void OnCutin(int cutin);
    void OnTitle();
    void OnOutGame();
    void OnVoice();

    // Scene data.
    platform::Dropdown* ddMember = nullptr;
    // Option label to member, in option order.
    std::vector<std::pair<std::string, MstIdolMember>> dicMembers;
    CheckerMahjongScene* checkerMahjongScene = nullptr;

private:
    void SetMember(const MstIdolMember& member);
};

}  // namespace morvane
