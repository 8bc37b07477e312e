/*
 * Starts the checker scene from local files and links its menu to the card picture. The first
 * frame plays the transition, then Initialize registers the stored bundles before the menu fills
 * its dropdowns. Cards chosen there come back through LoadMemberImage.
 */
#include "devtools/CheckerOutScene.h"

#include "core/Utility.h"
#include "devtools/CheckerOutGameMenu.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/AssetBundleHashDataList.h"
#include "ui/content/AssetBundleUtility.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {

void CheckerOutScene::OnFirstFrame() {
    if (SceneChanger* changer = SceneChanger::Instance()) {
        changer->Close(true);
        changer->Open(false);
    }
    Initialize();
}

void CheckerOutScene::Initialize() {
    isShowMenu = true;
    LocalAssetVerssionLoad();
    if (!checkerOutGameMenu) return;
    // Link has to come first: filling the members already selects the first card, which needs the
    // scene to show it.
    checkerOutGameMenu->Link(this);
    checkerOutGameMenu->SetMemberList();
}

void CheckerOutScene::LocalAssetVerssionLoad() {
    const std::string path = AssetBundleUtility::LocalStorageFilePath(assetVerssionFile);
    // Leaving here also skips the file scan below, whereas a list that fails to parse does not.
    if (path.empty() || !Utility::ExistsFile(path)) return;
    const auto text = Utility::LoadCFile(path, true);
    if (!text || text->empty()) return;
    if (const auto list = AssetBundleHashDataList::Parse(*text))
        AssetBundleUtility::SetBundlHashDictionary(list->HashByName());
    // The bundle loader looks its files up by name.
    std::vector<std::string> present;
    // A folder that cannot be listed counts as empty.
    for (const std::string& file :
         Utility::GetFiles(AssetBundleUtility::LocalFolderPath(), "").value_or(std::vector<std::string>{}))
        present.push_back(Utility::GetFileName(file));
    AssetBundleUtility::AddFileExists(present);
}

void CheckerOutScene::OnShowMenu() {
    AudioManager::PlayButtonSE();
    isShowMenu = !isShowMenu;
    if (checkerOutGameMenu) checkerOutGameMenu->IsShowMenu(isShowMenu);
}

void CheckerOutScene::LoadMemberImage(const MstIdolCard* card) {
    if (card && common_card) common_card->SetCardData(card, nullptr, nullptr, nullptr, false);
}

}  // namespace morvane
