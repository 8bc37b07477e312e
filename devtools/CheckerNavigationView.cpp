/*
 * Steps through the member's four guide pictures and mirrors the match's guide option. Init resets
 * the panel and requests the bundle; its callback fills guideSprites later, and ShowImage shows
 * whatever the current number has by then. The switch handlers only write Game's guideActive, and
 * OnFrame brings the buttons and the window into line with it.
 */
#include "devtools/CheckerNavigationView.h"

#include "mahjong/match/state/Game.h"
#include "platform/content/ContentBundle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/BundleManager.h"
#include "ui/content/DownloadedAssetBundle.h"
#include "ui/content/LocalContent.h"

namespace morvane {

void CheckerNavigationView::Init(CheckerMahjongScene* owner, int member) {
    scene = owner;
    memberId = member;
    guideIndex = imageId = 0;
    if (image_guide) image_guide->SetActive(false);
    if (text_guide) text_guide->SetText("");
    guideSprites = {};
    // Member 0 stands for no member: the panel stays blank and nothing is requested.
    if (member != 0) LoadResorce(member);
}

void CheckerNavigationView::LoadResorce(int member) {
    assetBundleName = BundleName(member);
    bundleHeld_ = false;
    BundleManager* bundles = BundleManager::Instance();
    if (!bundles) return;
    // Counted before the request, so that the callback finds its own load in the count whenever it
    // runs. IsReady reads this count.
    ++loadingCount;
    // Member and name are captured by value because another member may be chosen before the bundle
    // arrives; memberId and assetBundleName then describe the newer request, and the old bundle
    // has to be returned under its own name.
    bundles->LoadAssetBundle(assetBundleName, [self = RefAs<CheckerNavigationView>(), member,
                                               name = assetBundleName](
                                                  std::shared_ptr<DownloadedAssetBundle> bundle) {
        CheckerNavigationView* view = self.Get();
        if (!view || view->memberId != member) {
            // The panel or its member is gone: the bundle goes back.
            if (bundle && BundleManager::Instance()) BundleManager::Instance()->UnloadAssetBundle(name);
            if (view) --view->loadingCount;
            return;
        }
        --view->loadingCount;
        if (!bundle) return;
        // Set before the contents are looked at: a bundle that arrives without an assetBundle is
        // held too and must be given back by OnDestroyed.
        view->bundleHeld_ = true;
        if (!bundle->assetBundle) return;
        // Member 7 yields "guide_A_7" to "guide_D_7". A picture that is not in the bundle leaves
        // null in its slot, and ShowImage hides the image for that number.
        for (size_t k = 0; k < types.size(); ++k) {
            const auto asset = bundle->assetBundle->LoadAsset(
                std::string("guide_") + types[k] + "_" + std::to_string(member), platform::AssetType::Sprite);
            view->guideSprites[k] = asset ? LocalContent::SpriteFromAsset(*asset) : nullptr;
        }
        // Uses imageId as it is now, so a step made while the bundle was loading is kept.
        view->ShowImage();
    });
}

void CheckerNavigationView::ShowImage() {
    if (!image_guide) return;
    const std::shared_ptr<platform::Sprite>& sprite = guideSprites[static_cast<size_t>(imageId)];
    if (sprite) image_guide->SetSprite(sprite);
    image_guide->SetActive(sprite != nullptr);
}

void CheckerNavigationView::SetGuide(int index) {
    // Wraps in both directions and keeps the index valid for guideSprites: 4 becomes 0, and -1
    // becomes (-1 + 4) % 4 = 3, where a single % would stay negative.
    guideIndex = imageId = ((index % 4) + 4) % 4;
    ShowImage();
    if (text_guide) text_guide->SetText("【ガイド画像No " + std::to_string(guideIndex + 1) + "】");
}

void CheckerNavigationView::OnNextGuide() {
    AudioManager::PlayButtonSE();
    SetGuide(guideIndex + 1);
}

// This button is the one seen while the guide is on, so its tap turns the guide off; OnNaviOff is
// the reverse.
void CheckerNavigationView::OnNaviOn() {
    AudioManager::PlayButtonSE();
    mahjong::Game::Instance().guideActive = false;
}

void CheckerNavigationView::OnNaviOff() {
    AudioManager::PlayButtonSE();
    mahjong::Game::Instance().guideActive = true;
}

// Reads the option each frame instead of reacting to the taps, so the panel also follows a change
// made elsewhere. SetActive is called only where the state differs.
void CheckerNavigationView::OnFrame() {
    const bool on = mahjong::Game::Instance().guideActive;
    for (platform::SceneObject* shown : {btn_navi_on, serifWindow}) {
        if (shown && shown->ActiveSelf() != on) shown->SetActive(on);
    }
    if (btn_navi_off && btn_navi_off->ActiveSelf() == on) btn_navi_off->SetActive(!on);
}

void CheckerNavigationView::OnDestroyed() {
    // A bundle still on its way is given back by its callback.
    if (bundleHeld_ && !assetBundleName.empty()) {
        if (BundleManager* bundles = BundleManager::Instance()) bundles->UnloadAssetBundle(assetBundleName);
    }
    SceneObject::OnDestroyed();
}

}  // namespace morvane
