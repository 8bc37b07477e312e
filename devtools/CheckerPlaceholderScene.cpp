/*
 * Builds a scene in code, with a background, the given name and a back button on one canvas, and
 * puts the standard scene changer on the same canvas. The first frame opens the changer's mask;
 * the back button closes it again and loads the out-game checker.
 */
#include "devtools/CheckerPlaceholderScene.h"

#include "devtools/CheckerLayout.h"
#include "platform/ui/Canvas.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {

void CheckerPlaceholderScene::BuildScene(platform::SceneObject& root, const std::string& name) {
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    auto* scene = Kit::Root<CheckerPlaceholderScene>(*canvas, "CheckerPlaceholderScene");
    Kit::Node<platform::Image>(*scene, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    Kit::Label(*scene, "txtName", name, Kit::Centered(0, 200, 900, 120), {Theme::kFontTitle, Theme::kInk});
    checker::Small(*scene, "btnBack", "戻る", Kit::Centered(0, -100, 340, 120), *scene,
                   &CheckerPlaceholderScene::OnBack);
    // OnFirstFrame and OnBack reach the changer through its singleton and do nothing when there is
    // none, so this is what gives them one to work with.
    platform::Instantiate(SceneChanger::Standard(), canvas);
}

void CheckerPlaceholderScene::OnFirstFrame() {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(false);
}

void CheckerPlaceholderScene::OnBack() {
    AudioManager::PlayButtonSE();
    if (SceneChanger* changer = SceneChanger::Instance()) changer->CloseAndLoad("Checker_Out");
}

}  // namespace morvane
