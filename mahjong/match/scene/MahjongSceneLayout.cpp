#include "mahjong/match/scene/MahjongSceneLayout.h"

#include "mahjong/match/scene/MahjongScene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {

MahjongScene* BuildMahjongScene(platform::SceneObject& root) {
    auto* camera = root.AddChild<platform::Camera>("TableCamera");
    camera->SetLocalPosition({0, 0, -10});
    camera->orthographicSize = 0.5f;
    if (platform::UiSystem* ui = platform::UiSystem::Of(root.GetRuntime()))
        ui->mainCamera = camera->RefAs<platform::Camera>();
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    auto* popups = canvas->AddChild<MenuPopup>("MenuPopup");
    popups->Rect() = SceneChanger::kFullScreen;
    platform::Instantiate<Indicator>(Indicator::Standard(), canvas);
    platform::Instantiate<SceneChanger>(SceneChanger::Standard(), canvas);
    return root.AddChild<MahjongScene>("MahjongScene");
}

}  // namespace morvane
