#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class ContentBundle;
}

namespace morvane::babanuki {

// The pictures of an Old Maid match, one instance per scene: the seats' icon faces, the stamps, the
// guide member's four guide pictures and two cut-in pictures. The scene waits (at most its time-out)
// until no load is pending. Bundled pictures are loaded only while content downloads are on; without
// them the cut-ins and the guide window show no member picture.
class IngameAssets : public platform::SceneObject {
public:
    static constexpr std::array<char, 4> guideSpritePrefix{'A', 'B', 'C', 'D'};

    using SceneObject::SceneObject;

    static IngameAssets* Instance() { return instance_.Get(); }

    // The face shown for an icon that is missing or still loading (scene data).
    std::shared_ptr<platform::Sprite> spriteIconFaceDefault;
    std::shared_ptr<platform::Sprite> cutinAgari, cutinShuffle;

    // Every seat's icon face and favourite card picture, the guide member's pictures and the stamps.
    void Init();
    bool isReady() const { return loadingCnt_ <= 0; }
    int loadingCnt() const { return loadingCnt_; }

    // Once per id; 0 loads nothing.
    void LoadIconFace(int32_t iconId);
    std::shared_ptr<platform::Sprite> GetIconFace(int32_t iconId) const;
    // Stamps already stored are not loaded again.
    void LoadStamp(const std::vector<int32_t>& stampIds);
    std::shared_ptr<platform::Sprite> GetShutamp(int32_t stampId) const;
    void LoadGuideAsset(int32_t memberId);
    // Index 1-4; any other index gives the first picture.
    std::shared_ptr<platform::Sprite> GetGuideSprite(int32_t index) const;
    // The two cut-in pictures of the member's effect bundle.
    void LoadMemberAsset(int32_t memberId);

    // The asset name of a stamp picture: the id in eight digits ("icon_shutamp_00000012").
    static std::string ShutampAssetName(int32_t stampId);

protected:
    void OnCreate() override { instance_ = RefAs<IngameAssets>(); }

private:
    // Counts one pending load while the bundle loads; hands the loaded bundle to take, then gives the
    // bundle back keeping the pictures taken from it.
    void LoadBundle(const std::string& bundleName,
                    std::function<void(IngameAssets&, platform::ContentBundle&)> take);

    std::map<int32_t, std::shared_ptr<platform::Sprite>> spriteIconFaces_;
    std::map<int32_t, std::shared_ptr<platform::Sprite>> spriteShutamp_;
    std::array<std::shared_ptr<platform::Sprite>, 4> guideSprite_{};
    int loadingCnt_ = 0;
    static inline platform::Ref<IngameAssets> instance_;
};

}  // namespace morvane::babanuki
