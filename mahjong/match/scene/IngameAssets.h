#pragma once

#include <array>
#include <memory>

#include "match/ingame/IngameAssetsBase.h"
#include "platform/render/Sprite.h"

namespace morvane::mahjong {

// The pictures of a mahjong match, one instance per scene: besides the shared in-match pictures (the
// seats' icon faces, the stamps, the guide member's pictures), the flat tile pictures upright and
// sideways. The scene waits (at most its time-out) until no load is pending. Bundled pictures are loaded
// only while content downloads are on; without them a stamp of the match shows the packaged placeholder.
class IngameAssets : public IngameAssetsBase {
public:
    using IngameAssetsBase::IngameAssetsBase;

    static constexpr int kPai2DCount = 38;

    static IngameAssets* Instance() { return instance_.Get(); }

    // The flat tile picture of a tile code: 0 the back (also for any code that is no tile, the hidden 255
    // among them), 1-9 characters, 10 the red five of characters, 11-19 circles, 20 its red five, 21-29
    // bamboo, 30 its red five, 31-37 the winds and dragons.
    static int Pai2DIndex(int code);

    // Scene values: the 38 flat tile pictures upright and sideways, by Pai2DIndex; the stamp placeholder.
    std::array<std::shared_ptr<platform::Sprite>, kPai2DCount> pai2d, pai2d_yoko;
    std::shared_ptr<platform::Sprite> spriteShutampDefault;

    // Every seat's icon face and favourite card picture, the guide pictures of the local seat's member
    // and the match's stamps.
    void Init();
    std::shared_ptr<platform::Sprite> GetPai2D(int code, bool sideways) const;
    // A stamp without a picture of its own gets the placeholder; 0 none.
    std::shared_ptr<platform::Sprite> GetShutamp(int stampId) const override;

protected:
    void OnCreate() override {
        IngameAssetsBase::OnCreate();
        instance_ = RefAs<IngameAssets>();
    }

private:
    static inline platform::Ref<IngameAssets> instance_;
};

}  // namespace morvane::mahjong
