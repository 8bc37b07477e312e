/*
 * Builds a plain screen with the game's name and a single button, and handles its way in and out.
 * BuildScene lays out the canvas and adds a scene changer, OnFirstFrame opens that changer, and
 * OnClose leads to the menu.
 */
#include "app/MatchStandInScene.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/SceneChanger.h"

namespace zep52 {

using morvane::Kit;
using morvane::Theme;

void MatchStandInScene::BuildScene(platform::SceneObject& root, const std::string& game) {
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    auto* scene = Kit::Root<MatchStandInScene>(*canvas, "MatchStandInScene");
    Kit::Node<platform::Image>(*scene, "Table", Kit::Fill())->SetColor({0.05f, 0.35f, 0.2f, 1});
    Kit::Label(*scene, "Game", game, Kit::Top(200, 300), {Theme::kFontLarge, Theme::kInkOnDark});
    auto* close =
        Kit::LabelledButton(*scene, "Close", "ホームへ", Kit::Centered(0, -400, Theme::kButtonSize));
    Kit::OnClick(*close, *scene, &MatchStandInScene::OnClose);
    platform::Instantiate(morvane::SceneChanger::Standard(), canvas);
}

void MatchStandInScene::OnFirstFrame() {
    // Without a changer the scene simply runs with no opening transition.
    if (morvane::SceneChanger* changer = morvane::SceneChanger::Instance()) changer->Open(false);
}

void MatchStandInScene::OnClose() {
    // Set before LoadMenu, so the choice of home is in place when the menu is requested.
    morvane::GameData::Instance().selectScene = morvane::TitleScene::HOME;
    morvane::Main::LoadMenu();
}

}  // namespace zep52
