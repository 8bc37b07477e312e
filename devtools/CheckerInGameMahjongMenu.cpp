/*
 * Turns the menu's controls into calls on the checker scene. The dropdown and dicMembers are
 * filled together, so an option's index is also the index of its member, and every choice goes
 * through that index. The other buttons play an introduction or cut-in for the chosen member, or
 * change the scene.
 */
#include "devtools/CheckerInGameMahjongMenu.h"

#include "core/GameData.h"
#include "data/MasterData.h"
#include "devtools/CheckerControls.h"
#include "devtools/CheckerMahjongScene.h"
#include "platform/ui/Dropdown.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

void Load(const std::string& scene) {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->CloseAndLoad(scene);
}

}  // namespace

void CheckerInGameMahjongMenu::Initialize(CheckerMahjongScene* scene) {
    // Stored before the list is built, because SetMemberList already passes the first choice on to
    // the scene.
    checkerMahjongScene = scene;
    SetMemberList();
}

void CheckerInGameMahjongMenu::SetMemberList() {
    dicMembers.clear();
    std::vector<std::string> labels;
    if (const auto& members = MasterData::Instance().mstIdolMemberList) {
        for (const MstIdolMember& member : *members) {
            if (member.isGraduate) continue;
            // Label and member are added in step, with graduates skipped in both; member 5 named
            // "member5" is labelled "5_member5".
            dicMembers.emplace_back(std::to_string(member.memberId) + "_" + member.memberName, member);
            labels.push_back(dicMembers.back().first);
        }
    }
    if (ddMember) checker::SetOptions(*ddMember, labels);
    // Filling the options raises no change, so the selected member is applied by hand.
    if (const MstIdolMember* member = SelectedMember()) SetMember(*member);
}

const MstIdolMember* CheckerInGameMahjongMenu::SelectedMember() const {
    if (!ddMember || ddMember->Value() < 0 || static_cast<size_t>(ddMember->Value()) >= dicMembers.size())
        return nullptr;
    // Points into dicMembers, so the result is valid only until SetMemberList builds the list
    // again.
    return &dicMembers[static_cast<size_t>(ddMember->Value())].second;
}

void CheckerInGameMahjongMenu::SetMember(const MstIdolMember& member) {
    if (checkerMahjongScene) checkerMahjongScene->SetMember(member.memberId);
}

void CheckerInGameMahjongMenu::OnChangeMember(int value) {
    if (value >= 0 && static_cast<size_t>(value) < dicMembers.size())
        SetMember(dicMembers[static_cast<size_t>(value)].second);
}

void CheckerInGameMahjongMenu::OnListMemberChange(bool isNext) {
    AudioManager::PlayButtonSE();
    // Moving the option raises the dropdown's change, and that brings the new member to the scene;
    // at either end nothing happens beyond the sound.
    if (ddMember) checker::MoveOption(*ddMember, isNext);
}

void CheckerInGameMahjongMenu::OnHonnin() {
    const MstIdolMember* member = SelectedMember();
    if (!member || member->isGraduate) return;
    AudioManager::PlayButtonSE();
    if (checkerMahjongScene) checkerMahjongScene->ShowHonnin(member->memberId);
}

void CheckerInGameMahjongMenu::OnCutin(int cutin) {
    AudioManager::PlayButtonSE();
    if (checkerMahjongScene) checkerMahjongScene->ShowCutIn(cutin);
}

void CheckerInGameMahjongMenu::OnTitle() {
    AudioManager::PlayButtonSE();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    // Set before the load is started, so the choice is in place when the menu scene opens.
    GameData::Instance().selectScene = ScreenId::TITLE;
    Load("menu");
}

void CheckerInGameMahjongMenu::OnOutGame() {
    Load("Checker_Out");
}

void CheckerInGameMahjongMenu::OnVoice() {
    Load("Checker_voice");
}

}  // namespace morvane
