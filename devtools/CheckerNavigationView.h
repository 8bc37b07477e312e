#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

class CheckerMahjongScene;

// The guide panel of the in-game checker: the four guide pictures of the member chosen (types A to D,
// from the member's guide bundle), stepped through one at a time with their number, and the guide
// switch of the match options.
class CheckerNavigationView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    static constexpr std::array<const char*, 4> types = {"A", "B", "C", "D"};

    static std::string BundleName(int memberId) { return "guidemember" + std::to_string(memberId); }

    void Init(CheckerMahjongScene* scene, int memberId);
    void SetGuide(int index);
    void OnNextGuide();
    void OnNaviOn();
    void OnNaviOff();
    bool IsReady() const { return loadingCount <= 0; }

    // Scene data.
    platform::SceneObject *btn_navi_on = nullptr, *btn_navi_off = nullptr, *serifWindow = nullptr;
    platform::Image* image_guide = nullptr;
    platform::Text* text_guide = nullptr;

    CheckerMahjongScene* scene = nullptr;
    int memberId = 0;
    int imageId = 0;
    std::array<std::shared_ptr<platform::Sprite>, 4> guideSprites{};
    int loadingCount = 0;
    std::string assetBundleName;
    int guideIndex = 0;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void LoadResorce(int member);
    void ShowImage();

    // The bundle of the member chosen last has arrived and is held.
    bool bundleHeld_ = false;
};

}  // namespace morvane
