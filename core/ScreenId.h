#pragma once

namespace morvane {

// The out-game screens of the "menu" scene, by which GameData names the screen to open next. The
// screen switcher (TitleScene) takes these names as its own, so both spell them TitleScene::TITLE and
// so on; code below the screens reaches them here without including a screen.
struct ScreenId {
    enum SCENE : int { NONE = -1, TITLE = 0, HOME = 1, GACHA = 2, COLLECTION = 3, SHOP = 4, EXCHANGE = 5 };
};

}  // namespace morvane
