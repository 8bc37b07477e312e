#pragma once

#include "data/MstIdolCardList.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

class CheckerOutGameMenu;
class Common_Card;

// The driver of the developer scene "Checker_Out": the out-game pictures and texts reviewed from the
// local master tables and content bundles alone, without a server. No screen of the game leads here;
// the scene is loaded by name.
class CheckerOutScene : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr const char* assetVerssionFile = "AssetVersion.json";

    // Builds the scene "Checker_Out".
    static void BuildScene(platform::SceneObject& root);
    // Hands the bundle loader the local content version list and the bundle files stored locally; a
    // missing or empty list changes nothing, one that does not parse keeps the versions as they were.
    static void LocalAssetVerssionLoad();

    void Initialize();
    void OnShowMenu();
    // The scene's card picture shows the card; nothing for none.
    void LoadMemberImage(const MstIdolCard* card);

    // Scene data.
    CheckerOutGameMenu* checkerOutGameMenu = nullptr;
    Common_Card* common_card = nullptr;
    bool isShowMenu = true;

protected:
    void OnFirstFrame() override;
};

}  // namespace morvane
