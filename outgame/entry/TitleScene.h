#pragma once
// Partial: only the screen ids; the out-game screen switcher itself comes with the title and home screens.

namespace morvane {

class TitleScene {
public:
    // The out-game screens; also what GameData::selectScene names.
    enum SCENE : int { NONE = -1, TITLE = 0, HOME = 1, GACHA = 2, COLLECTION = 3, SHOP = 4, EXCHANGE = 5 };
};

}  // namespace morvane
