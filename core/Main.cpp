#include "core/Main.h"

#include "ui/widgets/SceneChanger.h"

namespace morvane {

void Main::LoadMenu() {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->CloseAndLoad("menu");
}

}  // namespace morvane
