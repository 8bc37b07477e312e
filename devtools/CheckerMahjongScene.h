#pragma once

#include <memory>

#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

class HonninData;

class CheckerFxView;
class CheckerInGameMahjongMenu;
class CheckerNavigationView;

// The driver of the developer scene "Checker_In": a member's effects of the mahjong table reviewed
// without a match, from the local content bundles alone: its introduction with its line, the call and
// win cut-ins with its pictures, and its four guide pictures. No screen of the game leads here; the
// scene is loaded by name.
class CheckerMahjongScene : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    // The line starts this long after the introduction is made.
    static constexpr float kVoiceDelay = 0.6f;

    // Builds the scene "Checker_In".
    static void BuildScene(platform::SceneObject& root);

    void SetMember(int memberId);
    void ShowCutIn(int cutin);
    // A new introduction of the member, independent of any other still shown.
    void ShowHonnin(int memberId);
    void OnChangeScene();

    // Scene data.
    CheckerFxView* fxView = nullptr;
    CheckerNavigationView* navigationView = nullptr;
    CheckerInGameMahjongMenu* checkerInGameMahjongMenu = nullptr;
    platform::SceneObject* goPopUp = nullptr;
    platform::Template templateHonnin;

protected:
    void OnFirstFrame() override;

private:
    platform::Routine waitFxHonnin(float delay, std::shared_ptr<HonninData> data);
};

}  // namespace morvane
