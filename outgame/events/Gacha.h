#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/GachaReward.h"
#include "data/winPrize.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Button;
}

namespace morvane {

class GachaPrizeBase;
class cardLevelUpInfoList;

// The driver of the scene "gacha": it presents the last draw, which waits in GameData. One closed tile
// per prize is laid out; once every tile has its picture the scene fades in and the tiles appear one
// after another; the player opens them one at a time by tapping or all at once, and when every opening
// has come to rest the result popup of the draw's kind follows, then its bonus rewards, and the scene
// returns to the menu, which opens the screen GameData::selectScene names.
class Gacha : public platform::SceneObject {
public:
    // Prize kinds of GameData::gacha_prizeType.
    enum PRIZETYPE : int { CARD = 1, ICON = 2 };
    // A tile whose picture never arrives holds the scene no longer than this (frame time).
    static constexpr float kPictureWait = 5.0f;

    using SceneObject::SceneObject;

    // Builds the scene "gacha".
    static void BuildScene(platform::SceneObject& root);

    // Scene data. Tile templates by expectation (index expectationType - 1).
    std::array<platform::Template, 3> cardPrizeTemplates;
    std::array<platform::Template, 3> iconPrizeTemplates;
    platform::Template cardGetOne;
    platform::Template cardGetMany;
    platform::Template iconGetOne;
    platform::Template iconGetMany;
    platform::Template gachaOmake;
    platform::SceneObject* position_one = nullptr;
    std::vector<platform::SceneObject*> gacha_pos_card_list;
    std::vector<platform::SceneObject*> gacha_pos_icon_list;
    platform::Button* btn_all = nullptr;
    platform::SceneObject* obj_tx = nullptr;
    platform::SceneObject* obj_3D = nullptr;

    // State.
    std::vector<platform::Ref<GachaPrizeBase>> items;
    int prizeType = 0;
    int getKiramekiPt = 0;
    std::vector<winPrize> winPrizeList;
    std::shared_ptr<morvane::cardLevelUpInfoList> cardLevelUpInfoList;
    std::vector<GachaReward> omakeList;
    bool enableOpen = false;
    bool forceOpenAll = false;

    // A tile of the prize's expectation under the slot; none when the expectation has no template.
    void CreatePrizeItem(const std::array<platform::Template, 3>& templates, platform::SceneObject* parent,
                         const winPrize& prize);
    // A tile's tap: opens it while taps may open tiles and the open-all sequence is not running.
    void OnTap(GachaPrizeBase& tile);
    void OnOpenAll();
    void Exit();
    // True when every tile has the flag (and for no tiles).
    bool CheckItemReady() const;
    bool CheckItemOpen() const;
    bool CheckItemFinish() const;
    void ShowGetCardList();
    void ShowGetIconList(int getKiramekiPt);
    // The bonus rewards when there are any, then back to the menu.
    void OnFinish();

protected:
    void OnFirstFrame() override;

private:
    // Lays out the tiles; false when the prizes do not fit their slots.
    bool CreateItems();
    platform::Routine TaskShow();
    platform::Routine OpenAll();
};

}  // namespace morvane
