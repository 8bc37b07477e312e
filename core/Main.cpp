#include "core/Main.h"

#include "ui/widgets/SceneChanger.h"

namespace morvane {

void Main::LoadMenu() {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->CloseAndLoad("menu");
}

void Main::LoadMahjong() {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->CloseAndLoad("mahjong");
}

}  // namespace morvane
