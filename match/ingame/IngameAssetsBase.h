#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace platform {
struct Sprite;
}

namespace morvane {

// The base of the two in-match picture caches: player icon faces, stamp pictures and the guide member's
// four pictures, loaded once per match, with a count of loads in progress that the scenes wait on.
// Registered while it exists.
class IngameAssetsBase : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    ~IngameAssetsBase() override;

    static IngameAssetsBase* Instance() { return instance_; }
    static constexpr std::array<char, 4> guideSpritePrefix{'A', 'B', 'C', 'D'};

    // The face shown for a face that is missing.
    std::shared_ptr<platform::Sprite> spriteIconFaceDefault;
    // A requested id maps to null until its picture arrives.
    std::map<int, std::shared_ptr<platform::Sprite>> spriteIconFaces;
    std::map<int, std::shared_ptr<platform::Sprite>> spriteShutamp;
    int loadingCnt = 0;
    std::vector<std::shared_ptr<platform::Sprite>> guideSprite;

    bool isReady() const { return loadingCnt <= 0; }
    virtual void LoadIconFace(int iconId);
    virtual std::shared_ptr<platform::Sprite> GetIconFace(int iconId) const;
    // With content downloads on: the stamps' pictures from the bundle "iconshutamp".
    virtual void LoadStamp(const std::vector<int>& stampIds);
    virtual std::shared_ptr<platform::Sprite> GetShutamp(int stampId) const;
    // With content downloads on: the four pictures of the member's bundle "guidemember<id>".
    void LoadGuideAsset(int memberId);
    // The picture of index 1-4; any other index gives the first.
    std::shared_ptr<platform::Sprite> GetGuideSprite(int index) const;

    // "icon_shutamp_" and the id in eight digits.
    static std::string ShutampName(int stampId);

protected:
    void OnCreate() override { instance_ = this; }
    void OnDestroyed() override;

private:
    inline static IngameAssetsBase* instance_ = nullptr;
};

}  // namespace morvane
