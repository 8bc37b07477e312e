#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "match/ingame/IngameAssetsBase.h"
#include "platform/render/Sprite.h"

namespace morvane::babanuki {

// The pictures of an Old Maid match, one instance per scene: besides the shared in-match pictures (the
// seats' icon faces, the stamps, the guide member's four guide pictures), the guide member's two cut-in
// pictures. The scene waits (at most its time-out) until no load is pending. Bundled pictures are loaded
// only while content downloads are on; without them the cut-ins and the guide window show no member
// picture and a stamp shows the packaged placeholder.
class IngameAssets : public IngameAssetsBase {
public:
    using IngameAssetsBase::IngameAssetsBase;

    static IngameAssets* Instance() { return instance_.Get(); }

    // The picture of a stamp whose own is missing (scene data).
    std::shared_ptr<platform::Sprite> spriteShutampDefault;
    std::shared_ptr<platform::Sprite> cutinAgari, cutinShuffle;

    // Every seat's icon face and favourite card picture, the guide member's pictures and the stamps.
    void Init();
    // The placeholder stands in for a stamp asked for here until (or unless) its own picture arrives.
    void LoadStamp(const std::vector<int>& stampIds) override;
    // A stamp of the match without a picture of its own gets the placeholder; 0 and unknown ids none.
    std::shared_ptr<platform::Sprite> GetShutamp(int stampId) const override;
    // The two cut-in pictures of the member's effect bundle.
    void LoadMemberAsset(int32_t memberId);

    // The asset name of a stamp picture: the id in eight digits ("icon_shutamp_00000012").
    static std::string ShutampAssetName(int32_t stampId) { return ShutampName(stampId); }

protected:
    void OnCreate() override {
        IngameAssetsBase::OnCreate();
        instance_ = RefAs<IngameAssets>();
    }

private:
    std::set<int> matchStamps_;
    static inline platform::Ref<IngameAssets> instance_;
};

}  // namespace morvane::babanuki
